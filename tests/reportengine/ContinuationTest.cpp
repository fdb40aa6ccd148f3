#include "PageChecks.h"
#include "ReportFixture.h"

#include <gtest/gtest.h>

using namespace reportengine;
using namespace fixture;

namespace {

const Font kFont = arial(8);

// Lines "L001".."Lnnn" of a postal block, one per line break.
QString numberedLines(int count, const char *prefix = "L")
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(u'\r');
}

// Every run of the model whose text starts with `prefix`, in page and line order.
QStringList runsStartingWith(const PageModel &model, const QString &prefix)
{
    QStringList out;
    for (int p = 0; p < model.pageCount(); ++p)
        for (const auto &run : model.textRuns(p))
            if (run.text.startsWith(prefix))
                out << run.text;
    return out;
}

// A page of 10 mm margins with a header and a footer: the body runs from 20 to 281 mm.
// A first band `before` mm tall, then a band with a block holding a caption and a memo
// of `lines` lines, a second block below it and a last band.
struct TallBlock
{
    MemoryDataSource rows{{QStringLiteral("TEXT")}};
    Report report = plainReport();
    double bodyTop = 20;
    double bodyBottom = 281;

    TallBlock(double before, int lines, bool holdsSection)
    {
        rows.addRow({numberedLines(lines)});
        report.pageHeader = Band(10);
        report.pageHeader << label(QStringLiteral("HEADER"), {0, 0, 60, 4}).font(kFont);
        report.pageFooter = Band(6);
        report.pageFooter << label(QStringLiteral("FOOTER"), {0, 1, 60, 4}).font(kFont);
        Group once = Group::once(QStringLiteral("once"));
        once.header = Band(before);
        once.header << label(QStringLiteral("BEFORE"), {0, 0, 60, 4}).font(kFont);
        once.footer = Band(10, true);
        once.footer << block({0, 0, 190, 5}, {label(QStringLiteral("BLOCK:"), {0, 1, 20, 3.5}).font(kFont),
                                              memo(QStringLiteral("TEXT"), {25, 1, 150, 3.5}).font(kFont).wrapByChar()})
                           .named(QStringLiteral("tall"))
                    << block({0, 5, 190, 5}, {label(QStringLiteral("AFTER BLOCK"), {0, 6, 40, 3.5}).font(kFont)})
                           .named(QStringLiteral("after"))
                           .below(QStringLiteral("tall"));
        if (holdsSection) {
            // A band holding a section lays its fixed part out as a flow.
            auto inner = std::make_shared<Section>();
            inner->title = Band(5);
            inner->title << label(QStringLiteral("SECTION"), {0, 0, 40, 4}).font(kFont);
            once.footer.height = 16;
            once.footer << section(inner, {0, 11, 190, 5}).below(QStringLiteral("after"));
        }
        report.body.source = &rows;
        report.body.groups = {once};
        report.body.detail = Band(0);
        report.body.summary = Band(5);
        report.body.summary << label(QStringLiteral("FINAL BAND"), {0, 0, 40, 4}).font(kFont);
    }
};

struct HeightCase
{
    double before;  // mm printed above the block on the first page
    int lines;      // of the memo
    int pages;      // the report takes
    int blockPage;  // where the block's first line prints (0-based)
};

class Continuation : public ::testing::TestWithParam<std::tuple<HeightCase, bool>> {};

TEST_P(Continuation, ABlockTallerThanTheRoomLeftContinuesOnTheNextPagesAndWhatFollowsFollowsIt)
{
    const auto [c, holdsSection] = GetParam();
    TallBlock f(c.before, c.lines, holdsSection);
    const auto model = generate(f.report);
    const double lh = lineHeight(kFont);

    EXPECT_EQ(model->pageCount(), c.pages);
    // Every line once, in order.
    const QStringList expected = QString(numberedLines(c.lines)).split(u'\r');
    EXPECT_EQ(runsStartingWith(*model, QStringLiteral("L")), expected);
    EXPECT_EQ(find(*model, expected.front()).front().page, c.blockPage);
    // On every page: the header and the footer, and the body between them.
    for (int p = 0; p < model->pageCount(); ++p) {
        EXPECT_EQ(texts(*model, p).front(), QStringLiteral("HEADER")) << p;
        EXPECT_EQ(texts(*model, p).back(), QStringLiteral("FOOTER")) << p;
        for (const auto &run : model->textRuns(p))
            if (run.text != u"HEADER" && run.text != u"FOOTER") {
                EXPECT_GE(run.rect.top(), f.bodyTop - 1e-3) << run.text.toStdString() << " page " << p;
                EXPECT_LE(run.rect.bottom(), f.bodyBottom + 1e-3) << run.text.toStdString() << " page " << p;
            }
    }
    // A continued page is filled to within a line of its bottom.
    for (int p = c.blockPage; p + 1 < model->pageCount(); ++p) {
        double lowest = 0;
        for (const auto &run : model->textRuns(p))
            if (run.text.startsWith(u'L'))
                lowest = std::max(lowest, run.rect.bottom());
        if (lowest > 0) {
            EXPECT_GT(lowest, f.bodyBottom - lh - 1e-3) << p;
        }
    }
    // The block below the tall one, the section and the last band follow its last line.
    const Placed lastLine = only(*model, expected.back());
    const Placed after = only(*model, QStringLiteral("AFTER BLOCK"));
    EXPECT_EQ(after.page, lastLine.page);
    // The block grew by its memo's lines less the design's 4.5 mm; its neighbour keeps the
    // design distance under it.
    EXPECT_NEAR(after.rect.top() - lastLine.rect.top(), lh + 1.5, 1e-3);
    const Placed last = only(*model, QStringLiteral("FINAL BAND"));
    EXPECT_TRUE(last.page > after.page || last.rect.top() >= after.rect.bottom() - 1e-3);
    if (holdsSection) {
        const Placed sectionTitle = only(*model, QStringLiteral("SECTION"));
        EXPECT_TRUE(sectionTitle.page > after.page || sectionTitle.rect.top() >= after.rect.bottom() - 1e-3);
    }
    EXPECT_EQ(pagechecks::layoutFaults(*model), QStringList());
}

// The body is 261 mm tall: 80 lines of the memo fill a page.
INSTANTIATE_TEST_SUITE_P(
    Heights, Continuation,
    ::testing::Combine(::testing::Values(HeightCase{5, 10, 1, 0},     // fits where it is
                                         HeightCase{200, 40, 2, 1},   // fits on a page: moves whole
                                         HeightCase{250, 75, 2, 1},
                                         HeightCase{200, 80, 2, 0},   // taller than a page: starts here
                                         HeightCase{5, 80, 2, 0},
                                         HeightCase{5, 230, 3, 0},    // three pages
                                         HeightCase{250, 100, 3, 0}), // room for three lines only
                       ::testing::Bool()));

TEST(Continuation, AStaticBandTallerThanAPageContinuesAndFramesAreCutWithIt)
{
    MemoryDataSource rows({QStringLiteral("TEXT")}, {{numberedLines(120)}, {QStringLiteral("SECOND ROW")}});
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(6, true);
    r.body.detail << box({0, 0, 190, 6}).stretchWithBand()
                  << memo(QStringLiteral("TEXT"), {5, 1, 150, 3.5}).font(kFont);
    const auto model = generate(r);
    ASSERT_EQ(model->pageCount(), 2);
    EXPECT_EQ(runsStartingWith(*model, QStringLiteral("L")), QString(numberedLines(120)).split(u'\r'));
    EXPECT_EQ(only(*model, QStringLiteral("SECOND ROW")).page, 1);
    // The frame is drawn on both pages, each part within the body.
    for (int p = 0; p < 2; ++p) {
        int frames = 0;
        for (const Primitive &prim : model->page(p).primitives())
            if (prim.kind() == PrimitiveKind::Rect) {
                ++frames;
                EXPECT_GE(prim.y, 10 - 1e-3);
                EXPECT_LE(prim.y + prim.h, 287 + 1e-3);
            }
        EXPECT_EQ(frames, p == 0 ? 1 : 2) << p;
    }
    EXPECT_EQ(pagechecks::layoutFaults(*model), QStringList());
}

TEST(Continuation, CutsPassBetweenTheLinesOfTextsSideBySide)
{
    // Two memos of different line heights beside each other: no cut may pass through a
    // line of either.
    MemoryDataSource rows({QStringLiteral("A"), QStringLiteral("B")},
                          {{numberedLines(100, "A"), numberedLines(70, "B")}});
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(6, true);
    r.body.detail << memo(QStringLiteral("A"), {0, 0.5, 60, 3.5}).font(arial(8))
                  << memo(QStringLiteral("B"), {80, 1.3, 60, 3.5}).font(arial(11));
    const auto model = generate(r);
    EXPECT_EQ(runsStartingWith(*model, QStringLiteral("A")), QString(numberedLines(100, "A")).split(u'\r'));
    EXPECT_EQ(runsStartingWith(*model, QStringLiteral("B")), QString(numberedLines(70, "B")).split(u'\r'));
    EXPECT_GT(model->pageCount(), 1);
    EXPECT_EQ(pagechecks::layoutFaults(*model), QStringList());
}

} // namespace
