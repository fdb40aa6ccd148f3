/*
 * Builds a page's display list: each add call appends one 24-byte Primitive, and text runs keep
 * their characters in one per-page store that the primitive points into by offset and length. The
 * store holds one byte per character until a run contains a character above 0xff. At that point
 * widen() converts everything stored so far to a QString, and all later runs go there. text() and
 * appendText() read from whichever store is active. reserveLike() sizes a new page before it is
 * filled, and squeeze() trims it afterwards.
 */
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
    // Style indices outside 0..8191 are clamped to fit the 13-bit field, so an out-of-range style
    // maps to 0 or 8191 instead of spilling into kindBits.
    p.style = std::uint16_t(std::clamp(style, 0, kMaxStyles - 1));
    p.kindBits = std::uint16_t(kind);
    m_primitives.push_back(p);
}

void Page::widen()
{
    // Latin-1 to UTF-16 keeps one code unit per character, so the offsets already stored in
    // primitives stay correct after the switch.
    m_wide = QString::fromLatin1(m_latin1);
    m_latin1 = QByteArray();
    m_isWide = true;
}

void Page::addText(const QRectF &box, int style, QStringView text)
{
    if (text.isEmpty())
        return;
    // length is 16 bits, so a run longer than 65535 characters is cut and the rest is dropped.
    const QStringView part = text.left(std::min<qsizetype>(text.size(), 0xffff));
    // Only the first run with such a character triggers the conversion; once wide, the page stays
    // wide.
    if (!m_isWide && std::any_of(part.begin(), part.end(), [](QChar c) { return c.unicode() > 0xff; }))
        widen();
    std::uint32_t offset;
    if (m_isWide) {
        offset = std::uint32_t(m_wide.size());
        m_wide.append(part);
    } else {
        offset = std::uint32_t(m_latin1.size());
        const qsizetype at = m_latin1.size();
        // Every character here fits one byte, since the check above found none above 0xff.
        m_latin1.resize(at + part.size());
        char *out = m_latin1.data() + at;
        for (QChar c : part)
            *out++ = char(c.unicode());
    }
    add(PrimitiveKind::Text, float(box.x()), float(box.y()), float(box.width()), float(box.height()), style, offset,
        std::uint16_t(part.size()));
}

QString Page::text(const Primitive &p) const
{
    if (m_isWide)
        return m_wide.mid(p.ref, p.length);
    return QString::fromLatin1(m_latin1.constData() + p.ref, p.length);
}

void Page::appendText(const Primitive &p, QString &out) const
{
    if (m_isWide)
        out += QStringView(m_wide).mid(p.ref, p.length);
    else
        out += QLatin1StringView(m_latin1.constData() + p.ref, p.length);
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
    // ref carries the PageModel image index; style is unused and left at 0.
    add(PrimitiveKind::Image, float(box.x()), float(box.y()), float(box.width()), float(box.height()), 0,
        std::uint32_t(image), 0);
}

void Page::reserveLike(const Page &other)
{
    // Example: a page of 160 primitives reserves 160 + 10 + 4 = 174 slots. The wide store is not
    // reserved.
    const auto more = [](std::size_t n) { return n + n / 16 + 4; };
    m_primitives.reserve(more(other.m_primitives.size()));
    if (!other.m_isWide)
        m_latin1.reserve(qsizetype(more(std::size_t(other.m_latin1.size()))));
}

void Page::squeeze()
{
    // Copying a page to save a few percent would cost more than the memory is worth.
    const auto slack = [](std::size_t capacity, std::size_t size) { return capacity - size > size / 8 + 4; };
    // Example: for 100 primitives, a capacity of 120 leaves 20 spare, more than 16, so it shrinks;
    // a capacity of 110 is kept.
    if (slack(m_primitives.capacity(), m_primitives.size()))
        m_primitives.shrink_to_fit();
    if (slack(std::size_t(m_latin1.capacity()), std::size_t(m_latin1.size())))
        m_latin1.squeeze();
    if (slack(std::size_t(m_wide.capacity()), std::size_t(m_wide.size())))
        m_wide.squeeze();
}

std::size_t Page::memoryUsage() const
{
    std::size_t bytes = sizeof(Page) + m_primitives.capacity() * sizeof(Primitive);
    if (m_latin1.capacity() > 0)
        bytes += std::size_t(m_latin1.capacity()) + 2 * sizeof(void *); // shared header
    if (m_wide.capacity() > 0)
        bytes += std::size_t(m_wide.capacity()) * sizeof(QChar) + 2 * sizeof(void *);
    return bytes;
}

} // namespace reportengine
