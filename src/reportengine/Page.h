#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace reportengine {

enum class PrimitiveKind : std::uint8_t { Text, Line, Rect, Image };

// One positioned drawing operation of a page, in millimetres from the page's top-left
// corner. Text: (x, y) is the top-left of the line box, w the measured width, h the
// line height, ref/length the characters in the page's text store, style a text style of
// the PageModel. Line: from (x, y) to (w, h), style a shape style. Rect: the box, style a
// shape style. Image: the box, ref an image of the PageModel.
// Kept to 24 bytes: a page holds hundreds of these.
struct Primitive
{
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    std::uint32_t ref = 0;
    std::uint16_t length = 0;
    std::uint16_t style : 13 = 0;
    std::uint16_t kindBits : 3 = 0;

    PrimitiveKind kind() const { return PrimitiveKind(kindBits); }
    QRectF rect() const { return QRectF(x, y, w, h); }
};
static_assert(sizeof(Primitive) == 24, "a page's display list must stay compact");

// A laid-out page: a display list of primitives in painting order and the characters of
// its text runs. Pages hold no bitmaps.
class Page
{
public:
    static constexpr int kMaxStyles = 1 << 13;

    const std::vector<Primitive> &primitives() const { return m_primitives; }
    QString text(const Primitive &p) const;
    // Appends a run's characters to `out` without building a string of its own.
    void appendText(const Primitive &p, QString &out) const;

    void addText(const QRectF &box, int style, QStringView text);
    void addLine(const QPointF &from, const QPointF &to, int style);
    void addRect(const QRectF &box, int style);
    void addImage(const QRectF &box, int image);
    // Room for as much as `other` holds and a little more: pages of a report are alike,
    // so the next one rarely grows or leaves much to give back.
    void reserveLike(const Page &other);
    // Gives back the spare capacity once the page is complete, when there is much of it.
    void squeeze();
    // Bytes the page holds on the heap and in itself.
    std::size_t memoryUsage() const;

private:
    void add(PrimitiveKind kind, float x, float y, float w, float h, int style, std::uint32_t ref, std::uint16_t length);

    void widen();

    std::vector<Primitive> m_primitives;
    // Characters of the text runs: one byte each while every one is Latin-1 (most
    // reports), two from the first that is not.
    QByteArray m_latin1;
    QString m_wide;
    bool m_isWide = false;
};

} // namespace reportengine
