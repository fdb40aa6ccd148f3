#pragma once

#include "reportengine/Item.h"

#include <QString>

#include <vector>

namespace reportengine {

class TextMetrics;

// One printed line of a text box: characters [start, start + length) of its text, x from
// the box's left edge and the measured width, in millimetres.
struct LineBox
{
    int start = 0;
    int length = 0;
    float x = 0;
    float width = 0;
};

// What a text box asks of its layout.
struct TextBoxSpec
{
    double width = 0;  // millimetres
    double height = 0; // millimetres; fields that wrap keep the lines that fit in it
    Align align = Align::Left;
    Wrap wrap = Wrap::None;
    bool memo = false;    // grows to hold every line
    bool caption = false; // a caption of the layout is never shortened
};

// Breaks text into the lines of a box with the device-independent metrics.
//
// A memo (or a field that wraps) starts a new line at every line break and where a line
// is full: at the last blank that lets the line end within the box, so words, dates and
// a range such as "23/04/2024 - 25/04/2024" stay whole. A word longer than the whole line
// is cut after its last "/" or "-" that fits, else at the last character that fits. Any other field prints one line, cut at the box's width on
// the side away from its alignment.
class TextLayout
{
public:
    explicit TextLayout(TextMetrics &metrics) : m_metrics(metrics) {}

    // Lays `text` out (tabs and, on one-line boxes, line breaks become blanks) into `lines`.
    void layout(int font, QString &text, const TextBoxSpec &box, std::vector<LineBox> &lines);

private:
    void addLine(int font, const QString &text, int start, int length, const TextBoxSpec &box,
                 std::vector<LineBox> &lines);
    void wrapParagraph(int font, const QString &text, int begin, int end, const TextBoxSpec &box,
                       std::vector<LineBox> &lines);

    TextMetrics &m_metrics;
    std::vector<float> m_widths; // scratch
};

} // namespace reportengine
