/*
 * Tests how text and frames are laid out in bands: memo wrapping by character and by word,
 * explicit line breaks, field clipping by alignment, blocks that push down what lies below them,
 * bottom-anchored items, frames that stretch with their band, hidden blocks, and bands that keep a
 * fixed height. OneRow and blocksReport build small reports around one text column, and runsIn
 * picks a memo's lines by horizontal range. Expected positions add 10 mm to design coordinates,
 * the offset of the printable area in these reports.
 */
#include "ReportFixture.h"

#include <gtest/gtest.h>

using namespace reportengine;
using namespace fixture;

namespace {

const Font kFont = arial(8);

// One row with one text column, printed by a detail band built by the test.
struct OneRow
{
    // The single row printed by the detail band; its address is stored in report.body.source, so
    // it lives as long as the report.
    MemoryDataSource rows;
    Report report = plainReport();

    // The detail band is made growable with true, so memos in it may extend it downwards.
    explicit OneRow(const QString &text)
    {
        rows.setColumns({QStringLiteral("TEXT")});
        rows.addRow({text});
        report.body.source = &rows;
        report.body.detail = Band(5, true);
    }
    // With no title or header, the first detail band starts at the top margin.
    double bodyTop() const { return report.page.marginTop; }
};

// The memo's lines in order, as printed.
std::vector<PageModel::TextRun> runsIn(const PageModel &model, double left, double right)
{
    // Keeps page 0's runs whose boxes lie within [left, right], with 0.01 mm of slack for
    // rounding.
    std::vector<PageModel::TextRun> out;
    for (const auto &run : model.textRuns(0))
        if (run.rect.left() >= left - 0.01 && run.rect.right() <= right + 0.01)
            out.push_back(run);
    return out;
}

// A 20 mm memo wrapping by character. Each line must fit, and one more character from the next
// line must not fit. The lines stack one lineHeight apart from the top of the body, and joined
// together they reproduce the text with nothing lost or added.
TEST(Layout, MemoWrappingByCharacterBreaksAtTheLastCharacterThatFits)
{
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ");
    OneRow f(text);
    f.report.body.detail << memo(QStringLiteral("TEXT"), {0, 0, 20, 3.44}).font(kFont).wrapByChar();
    const auto model = generate(f.report);

    // The memo spans 0..20 in the band, which is 10..30 on the page.
    const auto lines = runsIn(*model, 10, 30);
    ASSERT_GE(lines.size(), 3u);
    QString joined;
    const double lh = lineHeight(kFont);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i].text;
        EXPECT_LE(textWidth(kFont, lines[i].text), 20.0 + 1e-6);
        EXPECT_NEAR(lines[i].rect.top(), f.bodyTop() + double(i) * lh, 1e-3);
        if (i + 1 < lines.size()) { // one more character would not have fitted
            EXPECT_GT(textWidth(kFont, lines[i].text + lines[i + 1].text.left(1)), 20.0);
        }
    }
    EXPECT_EQ(joined, text);
}

// Word wrap in 30 mm. No line starts or ends with a space, and a line that is followed by a word
// is full, meaning that word would not fit after a space. The one word wider than 30 mm cannot fit
// on any line and is cut by character instead.
TEST(Layout, MemoWrappingByWordBreaksAtTheLastWordThatFits)
{
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa "
                                        "Pneumonoultramicroscopicsilicovolcanoconiosis end");
    OneRow f(text);
    f.report.body.detail << memo(QStringLiteral("TEXT"), {0, 0, 30, 3.44}).font(kFont);
    const auto model = generate(f.report);

    const auto lines = runsIn(*model, 10, 40);
    ASSERT_GE(lines.size(), 4u);
    QStringList words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i].text;
        EXPECT_FALSE(line.startsWith(u' ') || line.endsWith(u' ')) << line.toStdString();
        EXPECT_LE(textWidth(kFont, line), 30.0 + 1e-6);
        // The first word of the following line, or empty on the last line.
        const QString next = i + 1 < lines.size() ? lines[i + 1].text.section(u' ', 0, 0) : QString();
        const bool brokenWord = textWidth(kFont, next) > 30.0;
        if (!next.isEmpty() && !brokenWord) {
            EXPECT_GT(textWidth(kFont, line + u' ' + next), 30.0) << line.toStdString();
        }
        words << line.split(u' ');
    }
    // The long word is cut by character; everything else breaks between words.
    EXPECT_EQ(words.join(u' ').remove(u' '), QString(text).remove(u' '));
    EXPECT_TRUE(words.contains(QStringLiteral("alpha")));
    EXPECT_TRUE(words.contains(QStringLiteral("end")));
}

// "\n", "\r\n" and "\r" each start a new line. The empty line between "\n\n" prints nothing but
// still takes its height, so "four" sits 3 lines down and "six" 5.
TEST(Layout, MemoStartsANewLineAtEveryLineBreak)
{
    OneRow f(QStringLiteral("one\ntwo\r\nthree\rfour\n\nsix"));
    f.report.body.detail << memo(QStringLiteral("TEXT"), {0, 0, 100, 3.44}).font(kFont).wrapByChar();
    const auto model = generate(f.report);
    const double lh = lineHeight(kFont);
    EXPECT_EQ(texts(*model, 0), (QStringList{"one", "two", "three", "four", "six"}));
    EXPECT_NEAR(only(*model, "four").rect.top(), f.bodyTop() + 3 * lh, 1e-3);
    EXPECT_NEAR(only(*model, "six").rect.top(), f.bodyTop() + 5 * lh, 1e-3); // the empty line counts
}

// A 40-digit string in three 15 mm or 300 mm fields. The left-aligned field keeps the start and
// the right-aligned one keeps the end, each with one more digit being too wide; the right-aligned
// box ends at 10 + 50 + 15 = 75. The 300 mm centred field shows every digit, centred at 10 + 100 +
// 150 = 260.
TEST(Layout, FieldPrintsOneLineCutAtItsWidthOnTheSideAwayFromItsAlignment)
{
    OneRow f(QStringLiteral("0123456789012345678901234567890123456789"));
    f.report.body.detail << field(QStringLiteral("TEXT"), {0, 0, 15, 3.44}).font(kFont)
                         << field(QStringLiteral("TEXT"), {50, 0, 15, 3.44}).font(kFont).right()
                         << field(QStringLiteral("TEXT"), {100, 0, 300, 3.44}).font(kFont).center();
    const auto model = generate(f.report);
    const auto runs = model->textRuns(0);
    ASSERT_EQ(runs.size(), 3u);
    const QString full = QStringLiteral("0123456789012345678901234567890123456789");
    EXPECT_TRUE(full.startsWith(runs[0].text));
    EXPECT_GT(textWidth(kFont, full.left(runs[0].text.size() + 1)), 15.0);
    EXPECT_TRUE(full.endsWith(runs[1].text));
    EXPECT_GT(textWidth(kFont, full.right(runs[1].text.size() + 1)), 15.0);
    EXPECT_NEAR(runs[1].rect.right(), 10 + 50 + 15, 1e-3); // right-aligned in its box
    EXPECT_EQ(runs[2].text, full);
    EXPECT_NEAR(runs[2].rect.center().x(), 10 + 100 + 150, 1e-3);
}

// Block A holds a memo; block B is below A; a loose label is not below anything.
Report blocksReport(MemoryDataSource &rows)
{
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(20, true);
    r.body.detail << block({0, 0, 190, 5}, {label(QStringLiteral("IMPORTER:"), {0, 1, 20, 3.175}).font(kFont),
                                            memo(QStringLiteral("TEXT"), {25, 1, 40, 3.44}).font(kFont).wrapByChar()})
                         .named(QStringLiteral("A"))
                  << block({0, 5, 190, 5}, {label(QStringLiteral("AFTER"), {0, 6, 20, 3.175}).font(kFont)})
                         .named(QStringLiteral("B"))
                         .below(QStringLiteral("A"))
                  << label(QStringLiteral("LOOSE"), {100, 6, 20, 3.175}).font(kFont);
    r.body.summary = Band(5);
    r.body.summary << label(QStringLiteral("NEXT BAND"), {0, 0, 40, 3.175}).font(kFont);
    return r;
}

// The same layout is run with a one-line and a five-line memo. The memo grows from 3.44 mm to 5
// line heights, and AFTER and NEXT BAND move down by exactly that, while LOOSE stays where it was
// designed. In the short case AFTER sits at its design y, 6, plus 10.
TEST(Layout, ABlockMovesWhatIsBelowItAndItsBandDownByItsGrowth)
{
    MemoryDataSource shortRows({QStringLiteral("TEXT")}, {{QStringLiteral("short")}});
    MemoryDataSource longRows({QStringLiteral("TEXT")}, {{QStringLiteral("line 1\nline 2\nline 3\nline 4\nline 5")}});
    Report shortReport = blocksReport(shortRows);
    Report longReport = blocksReport(longRows);
    const auto a = generate(shortReport);
    const auto b = generate(longReport);

    const double lh = lineHeight(kFont);
    const double growth = 5 * lh - 3.44; // memo from its design height to five lines
    EXPECT_NEAR(only(*b, "AFTER").rect.top() - only(*a, "AFTER").rect.top(), growth, 1e-3);
    EXPECT_NEAR(only(*b, "NEXT BAND").rect.top() - only(*a, "NEXT BAND").rect.top(), growth, 1e-3);
    // Not below anything: stays where it was designed.
    EXPECT_NEAR(only(*b, "LOOSE").rect.top(), only(*a, "LOOSE").rect.top(), 1e-6);
    EXPECT_NEAR(only(*a, "AFTER").rect.top(), 10 + 6, 1e-3);
}

// Row one's memo has four lines and row two's has one. The block's lowest design bottom is FIXED
// at 5 + 3 = 8 mm, so the block and band grow by 4 lineHeight - 8. The anchored label moves down
// with that growth while FIXED stays put, and the box and vertical line stretch to 10 + growth.
// Row two's band starts at 10 + 10 + growth.
TEST(Layout, BottomAnchoredItemsAndStretchingFramesFollowTheGrowthOfTheirContainer)
{
    MemoryDataSource rows({QStringLiteral("TEXT")}, {{QStringLiteral("a\nb\nc\nd")}, {QStringLiteral("a")}});
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(10, true);
    r.body.detail << box({0, 0, 190, 10}).stretchWithBand()
                  << vline({50, 0, 0, 10}).stretchWithBand()
                  << block({0, 0, 190, 8},
                           {memo(QStringLiteral("TEXT"), {60, 0, 40, 4}).font(kFont),
                            label(QStringLiteral("ANCHORED"), {0, 5, 30, 3}).font(kFont).anchorBottom(),
                            label(QStringLiteral("FIXED"), {120, 5, 30, 3}).font(kFont)});
    const auto model = generate(r);

    // First row: the memo's four lines pass the lowest design bottom (FIXED, 8 mm) and the
    // block and band grow by that much; the second row's one line grows nothing.
    const double growth = 4 * lineHeight(kFont) - 8;
    ASSERT_GT(growth, 0);
    const auto anchored = find(*model, "ANCHORED");
    const auto fixed = find(*model, "FIXED");
    ASSERT_EQ(anchored.size(), 2u);
    EXPECT_NEAR(anchored[0].rect.top(), 10 + 5 + growth, 1e-3);
    EXPECT_NEAR(fixed[0].rect.top(), 10 + 5, 1e-3);
    const double secondBand = 10 + 10 + growth;
    EXPECT_NEAR(anchored[1].rect.top(), secondBand + 5, 1e-3);

    std::vector<QRectF> rects;
    std::vector<double> lineLengths;
    // Collects page 0's frames and lines in drawing order, one of each per printed row.
    for (const Primitive &p : model->page(0).primitives()) {
        if (p.kind() == PrimitiveKind::Rect)
            rects.push_back(p.rect());
        if (p.kind() == PrimitiveKind::Line)
            lineLengths.push_back(p.h - p.y);
    }
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_NEAR(rects[0].height(), 10 + growth, 1e-3);
    EXPECT_NEAR(rects[1].height(), 10, 1e-3);
    EXPECT_NEAR(rects[1].top(), secondBand, 1e-3);
    ASSERT_EQ(lineLengths.size(), 2u);
    EXPECT_NEAR(lineLengths[0], 10 + growth, 1e-3);
}

// The same title is built twice, hiding block "second" on the second pass. The title hook sets
// visibility just before printing, and a hidden 12 mm block takes no space, so NEXT comes at 10 +
// 8 instead of 10 + 20.
TEST(Layout, AHiddenBlockTakesNoSpaceInAGrowingBand)
{
    for (const bool hide : {false, true}) {
        Report r = plainReport();
        r.body.title = Band(20, true);
        r.body.title << block({0, 0, 190, 8}, {label(QStringLiteral("FIRST"), {0, 1, 30, 3}).font(kFont)})
                            .named(QStringLiteral("first"))
                     << block({0, 8, 190, 12}, {label(QStringLiteral("SECOND"), {0, 9, 30, 3}).font(kFont)})
                            .named(QStringLiteral("second"))
                            .below(QStringLiteral("first"));
        r.body.title.beforePrint = [&r, hide] { r.item(QStringLiteral("second")).setVisible(!hide); };
        r.body.summary = Band(5);
        r.body.summary << label(QStringLiteral("NEXT"), {0, 0, 30, 3}).font(kFont);
        const auto model = generate(r);
        EXPECT_EQ(find(*model, "SECOND").size(), hide ? 0u : 1u);
        EXPECT_NEAR(only(*model, "NEXT").rect.top(), 10 + (hide ? 8 : 20), 1e-3) << "hidden " << hide;
    }
}

// Band(8) has no growth flag, so a six-line memo is cut to the whole lines that fit in 8 mm, int(8
// / lineHeight). The next row then starts exactly 8 mm below the band's top.
TEST(Layout, ABandThatDoesNotGrowKeepsItsHeightAndCutsMemoLinesBelowIt)
{
    MemoryDataSource rows({QStringLiteral("TEXT")}, {{QStringLiteral("1\n2\n3\n4\n5\n6")}, {QStringLiteral("x")}});
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(8);
    r.body.detail << memo(QStringLiteral("TEXT"), {0, 0, 40, 3.44}).font(kFont);
    const auto model = generate(r);
    const double lh = lineHeight(kFont);
    const int fitting = int(8 / lh);
    EXPECT_EQ(find(*model, "1").size(), 1u);
    EXPECT_EQ(find(*model, QString::number(fitting)).size(), 1u);
    EXPECT_EQ(find(*model, QString::number(fitting + 1)).size(), 0u);
    EXPECT_NEAR(only(*model, "x").rect.top(), 10 + 8, 1e-3);
}

} // namespace
