#pragma once

#include <QColor>
#include <QString>

namespace reportengine {

// A text style of the layout: family, size in points, weight, slant, underline and colour.
// Builders return a modified copy, so styles read as data: arial(8).bold().underline().
class Font
{
public:
    Font() = default;
    explicit Font(double points, QString family = QStringLiteral("Arial"))
        : m_family(std::move(family)), m_points(points) {}

    const QString &family() const { return m_family; }
    double points() const { return m_points; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool isUnderline() const { return m_underline; }
    QColor color() const { return m_color; }

    Font bold(bool on = true) const { Font f = *this; f.m_bold = on; return f; }
    Font italic(bool on = true) const { Font f = *this; f.m_italic = on; return f; }
    Font underline(bool on = true) const { Font f = *this; f.m_underline = on; return f; }
    Font color(const QColor &c) const { Font f = *this; f.m_color = c; return f; }
    Font size(double points) const { Font f = *this; f.m_points = points; return f; }

    friend bool operator==(const Font &a, const Font &b)
    {
        return a.m_points == b.m_points && a.m_bold == b.m_bold && a.m_italic == b.m_italic
            && a.m_underline == b.m_underline && a.m_color == b.m_color && a.m_family == b.m_family;
    }

private:
    QString m_family = QStringLiteral("Arial");
    double m_points = 8;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QColor m_color = Qt::black;
};

// The layout's font.
inline Font arial(double points) { return Font(points); }

} // namespace reportengine
