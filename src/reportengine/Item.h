#pragma once

#include "reportengine/Font.h"
#include "reportengine/Geometry.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace reportengine {

class DataSource;
struct Section;

enum class ItemKind { Label, Field, Memo, Sum, SystemValue, Image, Line, Rectangle, Block, Section };
enum class Align { Left, Center, Right };
// How text that is wider than its box continues: not at all (cut at the width), or on
// more lines. Memos that wrap by character and by word both break at the last blank that
// lets a line end within the box and cut by character only inside a word longer than a
// whole line, so that words and dates stay whole.
enum class Wrap { None, Character, Word };
// The edge of its box along which a line is drawn.
enum class LineSide { Top, Bottom, Left, Right };
enum class SystemValue { PageNumber, PrintDate };

// One printed object of a band, positioned in millimetres in the band's coordinates.
//
// Kinds: a label prints its text; a field the value of a data-source column; a memo is a
// field that grows downwards to hold all its lines; a sum totals a column over the detail
// rows of its section (reset per group when asked); an image is stretched to its box; a
// line runs along one edge of its box; a rectangle fills and outlines its box; a block is
// an invisible container of other items that grows with them; a section item prints an
// embedded section (bands with their own data source) at its place.
//
// Growth: "below X" keeps, at run time, the design distance to the bottom of sibling X;
// bottom-anchored items keep their distance to the bottom of the block or band holding
// them; "stretches with the band" lines and rectangles grow by as much as that container.
//
// Build items with the free functions below and the rvalue builder methods:
//   field("PESO", {97.102, 0.529, 19.05, 2.921}).font(arial(7)).right().format("#,0.000;(#,0.000)")
// Hooks change items through the setters (setText, setVisible, setImage, ...).
class Item
{
public:
    Item() = default;
    Item(ItemKind kind, const Geometry &geometry) : m_kind(kind), m_geometry(geometry) {}

    // Builders, for temporaries.
    Item &&named(const QString &name) && { m_name = name; return std::move(*this); }
    Item &&font(const Font &f) && { m_font = f; return std::move(*this); }
    Item &&align(Align a) && { m_align = a; return std::move(*this); }
    Item &&left() && { m_align = Align::Left; return std::move(*this); }
    Item &&center() && { m_align = Align::Center; return std::move(*this); }
    Item &&right() && { m_align = Align::Right; return std::move(*this); }
    Item &&wrapByChar() && { m_wrap = Wrap::Character; return std::move(*this); }
    Item &&wrapByWord() && { m_wrap = Wrap::Word; return std::move(*this); }
    Item &&format(const QString &pattern) && { m_pattern = pattern; return std::move(*this); }
    Item &&blankWhenZero() && { m_blankWhenZero = true; return std::move(*this); }
    Item &&resetOn(const QString &groupName) && { m_resetGroup = groupName; return std::move(*this); }
    Item &&from(DataSource *source) && { m_source = source; return std::move(*this); }
    Item &&below(const QString &siblingName) && { m_below = siblingName; return std::move(*this); }
    Item &&anchorBottom() && { m_anchorBottom = true; return std::move(*this); }
    Item &&stretchWithBand() && { m_stretch = true; return std::move(*this); }
    Item &&fill(const QColor &color) && { m_fill = color; return std::move(*this); }
    Item &&noOutline() && { m_outline = false; return std::move(*this); }
    Item &&pen(double points, const QColor &color = Qt::black) && { m_penWidth = points; m_penColor = color; return std::move(*this); }
    Item &&hidden() && { m_visible = false; return std::move(*this); }

    ItemKind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    const Geometry &geometry() const { return m_geometry; }
    const Font &font() const { return m_font; }
    Align alignment() const { return m_align; }
    Wrap wrapMode() const { return m_wrap; }
    const QString &text() const { return m_text; }            // labels
    const QString &fieldName() const { return m_field; }      // fields, memos, sums
    DataSource *dataSource() const { return m_source; }       // null: the section's own
    const QString &pattern() const { return m_pattern; }      // number or date pattern
    bool isBlankWhenZero() const { return m_blankWhenZero; }
    const QString &resetGroup() const { return m_resetGroup; } // sums: group whose break resets
    SystemValue systemValue() const { return m_system; }
    const QImage &image() const { return m_image; }
    LineSide lineSide() const { return m_lineSide; }
    double penWidth() const { return m_penWidth; }            // points
    QColor penColor() const { return m_penColor; }
    QColor fillColor() const { return m_fill; }               // invalid: no fill
    bool hasOutline() const { return m_outline; }
    const QString &belowName() const { return m_below; }
    bool isBottomAnchored() const { return m_anchorBottom; }
    bool stretches() const { return m_stretch; }
    bool isVisible() const { return m_visible; }
    const std::vector<Item> &children() const { return m_children; }
    std::vector<Item> &children() { return m_children; }
    const std::shared_ptr<Section> &section() const { return m_section; }

    // Setters, for hooks and for code that builds items step by step.
    void setName(const QString &name) { m_name = name; }
    void setGeometry(const Geometry &g) { m_geometry = g; }
    void setFont(const Font &f) { m_font = f; }
    void setAlignment(Align a) { m_align = a; }
    void setWrapMode(Wrap w) { m_wrap = w; }
    void setText(const QString &text) { m_text = text; }
    void setFieldName(const QString &field) { m_field = field; }
    void setDataSource(DataSource *source) { m_source = source; }
    void setPattern(const QString &pattern) { m_pattern = pattern; }
    void setBlankWhenZero(bool on) { m_blankWhenZero = on; }
    void setResetGroup(const QString &group) { m_resetGroup = group; }
    void setSystemValue(SystemValue v) { m_system = v; }
    void setImage(const QImage &image) { m_image = image; }
    void setLineSide(LineSide side) { m_lineSide = side; }
    void setPen(double points, const QColor &color = Qt::black) { m_penWidth = points; m_penColor = color; }
    void setFillColor(const QColor &color) { m_fill = color; }
    void setOutline(bool on) { m_outline = on; }
    void setBelow(const QString &siblingName) { m_below = siblingName; }
    void setBottomAnchored(bool on) { m_anchorBottom = on; }
    void setStretches(bool on) { m_stretch = on; }
    void setVisible(bool on) { m_visible = on; }
    void setSection(std::shared_ptr<Section> section) { m_section = std::move(section); }
    void addChild(Item child) { m_children.push_back(std::move(child)); }

    bool isText() const
    {
        return m_kind == ItemKind::Label || m_kind == ItemKind::Field || m_kind == ItemKind::Memo
            || m_kind == ItemKind::Sum || m_kind == ItemKind::SystemValue;
    }

private:
    ItemKind m_kind = ItemKind::Label;
    Geometry m_geometry;
    QString m_name;
    Font m_font;
    Align m_align = Align::Left;
    Wrap m_wrap = Wrap::None;
    QString m_text;
    QString m_field;
    DataSource *m_source = nullptr;
    QString m_pattern;
    bool m_blankWhenZero = false;
    QString m_resetGroup;
    SystemValue m_system = SystemValue::PageNumber;
    QImage m_image;
    LineSide m_lineSide = LineSide::Top;
    double m_penWidth = 0.75;
    QColor m_penColor = Qt::black;
    QColor m_fill;
    bool m_outline = true;
    QString m_below;
    bool m_anchorBottom = false;
    bool m_stretch = false;
    bool m_visible = true;
    std::vector<Item> m_children;
    std::shared_ptr<Section> m_section;
};

// A fixed text.
inline Item label(const QString &text, const Geometry &g)
{
    Item i(ItemKind::Label, g);
    i.setText(text);
    return i;
}

// One line of a column's value, cut at the box's width unless it wraps at words.
inline Item field(const QString &fieldName, const Geometry &g)
{
    Item i(ItemKind::Field, g);
    i.setFieldName(fieldName);
    return i;
}

// A column's value on as many lines as it needs: breaks at every line break and where a
// line is full (at words unless wrapByChar()); the item grows downwards.
inline Item memo(const QString &fieldName, const Geometry &g)
{
    Item i(ItemKind::Memo, g);
    i.setFieldName(fieldName);
    i.setWrapMode(Wrap::Word);
    return i;
}

// The total of a column over the detail rows printed so far in its section.
inline Item sum(const QString &fieldName, const Geometry &g)
{
    Item i(ItemKind::Sum, g);
    i.setFieldName(fieldName);
    return i;
}

inline Item pageNumber(const Geometry &g)
{
    Item i(ItemKind::SystemValue, g);
    i.setSystemValue(SystemValue::PageNumber);
    return i;
}

// The date the report was generated, in the locale's short date format unless format() says.
inline Item printDate(const Geometry &g)
{
    Item i(ItemKind::SystemValue, g);
    i.setSystemValue(SystemValue::PrintDate);
    return i;
}

// A picture stretched to its box (aspect ratio not kept); setImage() fills it.
inline Item image(const Geometry &g) { return Item(ItemKind::Image, g); }

// A line along one edge of its box, 0.75 pt unless pen() says otherwise.
inline Item line(const Geometry &g, LineSide side)
{
    Item i(ItemKind::Line, g);
    i.setLineSide(side);
    return i;
}
inline Item hline(const Geometry &g) { return line(g, LineSide::Top); }
inline Item vline(const Geometry &g) { return line(g, LineSide::Left); }

// Vertical column separators at each left given, all with the same top and height.
inline std::vector<Item> columnLines(std::initializer_list<double> lefts, double top, double height)
{
    std::vector<Item> lines;
    for (double left : lefts)
        lines.push_back(vline({left, top, 0, height}));
    return lines;
}

// A rectangle with a black 0.75 pt outline and no fill unless fill()/noOutline() say.
inline Item box(const Geometry &g) { return Item(ItemKind::Rectangle, g); }

// An invisible container; children are positioned in the band's coordinates.
inline Item block(const Geometry &g, std::vector<Item> children)
{
    Item i(ItemKind::Block, g);
    for (auto &c : children)
        i.addChild(std::move(c));
    return i;
}

// Prints an embedded section at this place; the holding band grows with it.
inline Item section(std::shared_ptr<Section> s, const Geometry &g)
{
    Item i(ItemKind::Section, g);
    i.setSection(std::move(s));
    return i;
}

} // namespace reportengine
