#include "reportengine/TextLayout.h"

#include "reportengine/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace reportengine {

namespace {

constexpr double kEpsilon = 0.001; // mm: rounding of design figures

bool isBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

} // namespace

void TextLayout::addLine(int font, const QString &text, int start, int length, const TextBoxSpec &box,
                         std::vector<LineBox> &lines)
{
    const double w = m_metrics.width(font, QStringView(text).mid(start, length));
    double x = 0;
    switch (box.align) {
    case Align::Left:
        break;
    case Align::Center:
        x = (box.width - w) / 2;
        break;
    case Align::Right:
        x = box.width - w;
        break;
    }
    lines.push_back({start, length, float(x), float(w)});
}

// Breaks one paragraph [begin, end) of the text into lines no wider than the box.
void TextLayout::wrapParagraph(int font, const QString &text, int begin, int end, const TextBoxSpec &box,
                               std::vector<LineBox> &lines)
{
    if (begin == end) {
        lines.push_back({begin, 0, 0, 0});
        return;
    }
    m_metrics.prefixWidths(font, QStringView(text).mid(begin, end - begin), m_widths);
    const double boxWidth = box.width;
    int s = begin;
    while (s < end) {
        const float base = m_widths[std::size_t(s - begin)];
        int e = s;
        while (e < end && m_widths[std::size_t(e + 1 - begin)] - base <= boxWidth + kEpsilon)
            ++e;
        if (e == end) {
            addLine(font, text, s, end - s, box, lines);
            return;
        }
        int lineEnd = std::max(e, s + 1); // at least one character per line
        int next = lineEnd;
        // The last blank that lets the line end within the box, unless the word after
        // it is longer than a whole line: that one is cut, after its last "/" or "-"
        // that fits ("3456/" over "01482/2024"), else at the last character that fits.
        int blank = -1;
        for (int k = e; k > s; --k)
            if (text[k].isSpace()) {
                blank = k;
                break;
            }
        int wordEnd = e;
        while (wordEnd < end && !text[wordEnd].isSpace())
            ++wordEnd;
        const int wordStart = blank > s ? blank + 1 : s;
        const bool longWord = m_widths[std::size_t(wordEnd - begin)] - m_widths[std::size_t(wordStart - begin)]
            > boxWidth + kEpsilon;
        if (blank > s && !longWord) {
            lineEnd = next = blank;
        } else if (longWord) {
            for (int k = e; k > wordStart; --k)
                if (text[k - 1] == QLatin1Char('/') || text[k - 1] == QLatin1Char('-')) {
                    lineEnd = next = k;
                    break;
                }
        }
        while (lineEnd > s && text[lineEnd - 1].isSpace())
            --lineEnd;
        addLine(font, text, s, lineEnd - s, box, lines);
        s = next;
        while (s < end && text[s].isSpace())
            ++s;
    }
}

void TextLayout::layout(int font, QString &text, const TextBoxSpec &box, std::vector<LineBox> &lines)
{
    lines.clear();
    if (text.isEmpty())
        return;
    const bool multiLine = box.memo || box.wrap == Wrap::Word;
    if (!multiLine) {
        // One line, cut at the box's width on the side away from the alignment.
        for (QChar &ch : text)
            if (isBreak(ch) || ch == QLatin1Char('\t'))
                ch = QLatin1Char(' ');
        m_metrics.prefixWidths(font, text, m_widths);
        const int n = int(text.size());
        // A caption of the layout is never shortened: fonts whose widths differ a
        // little from the designer's would otherwise lose its first or last letters.
        if (m_widths.back() <= box.width + kEpsilon || box.caption) {
            addLine(font, text, 0, n, box, lines);
        } else if (box.align == Align::Right) {
            int s = 0;
            while (s < n && m_widths.back() - m_widths[std::size_t(s)] > box.width + kEpsilon)
                ++s;
            addLine(font, text, s, n - s, box, lines);
        } else {
            int e = 0;
            while (e < n && m_widths[std::size_t(e + 1)] <= box.width + kEpsilon)
                ++e;
            addLine(font, text, 0, e, box, lines);
        }
        return;
    }
    for (QChar &ch : text)
        if (ch == QLatin1Char('\t'))
            ch = QLatin1Char(' ');
    const int n = int(text.size());
    int begin = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && !isBreak(text[i]))
            continue;
        wrapParagraph(font, text, begin, i, box, lines);
        if (i < n && text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        begin = i + 1;
    }
    if (!box.memo) {
        // A wrapping field keeps its box: the lines that fit, at least one.
        const double ls = m_metrics.lineSpacing(font);
        const auto fit = std::size_t(std::max(1.0, std::floor((box.height + kEpsilon) / ls)));
        if (lines.size() > fit)
            lines.resize(fit);
    }
}

} // namespace reportengine
