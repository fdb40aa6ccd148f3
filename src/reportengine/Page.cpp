#include "reportengine/Page.h"

#include <algorithm>

namespace reportengine {

void Page::add(PrimitiveKind kind, float x, float y, float w, float h, int style, std::uint32_t ref, std::uint16_t length)
{
    Primitive p;
    p.x = x;
    p.y = y;
    p.w = w;
    p.h = h;
    p.ref = ref;
    p.length = length;
    p.style = std::uint16_t(std::clamp(style, 0, kMaxStyles - 1));
    p.kindBits = std::uint16_t(kind);
    m_primitives.push_back(p);
}

void Page::addText(const QRectF &box, int style, QStringView text)
{
    if (text.isEmpty())
        return;
    const auto length = std::min<qsizetype>(text.size(), 0xffff);
    const auto offset = std::uint32_t(m_text.size());
    m_text.append(text.left(length));
    add(PrimitiveKind::Text, float(box.x()), float(box.y()), float(box.width()), float(box.height()), style, offset,
        std::uint16_t(length));
}

void Page::addLine(const QPointF &from, const QPointF &to, int style)
{
    add(PrimitiveKind::Line, float(from.x()), float(from.y()), float(to.x()), float(to.y()), style, 0, 0);
}

void Page::addRect(const QRectF &box, int style)
{
    add(PrimitiveKind::Rect, float(box.x()), float(box.y()), float(box.width()), float(box.height()), style, 0, 0);
}

void Page::addImage(const QRectF &box, int image)
{
    add(PrimitiveKind::Image, float(box.x()), float(box.y()), float(box.width()), float(box.height()), 0,
        std::uint32_t(image), 0);
}

void Page::squeeze()
{
    m_primitives.shrink_to_fit();
    m_text.squeeze();
}

std::size_t Page::memoryUsage() const
{
    std::size_t bytes = sizeof(Page) + m_primitives.capacity() * sizeof(Primitive);
    if (m_text.capacity() > 0)
        bytes += std::size_t(m_text.capacity()) * sizeof(QChar) + 2 * sizeof(void *); // shared header
    return bytes;
}

} // namespace reportengine
