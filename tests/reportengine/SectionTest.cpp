/*
 * Tests the report engine's sections: page headers and footers, grouped bands with per-group and
 * report-wide sums, and nested Section objects that read rows from their own data source. Each
 * test fills MemoryDataSource rows, builds a Report with the fixture helpers, generates a
 * PageModel and checks text runs by page and by top position in millimetres. Expected positions
 * come from the A4 page of 297 mm with 10 mm margins, which leaves a 277 mm body, plus the band
 * heights each test sets.
 */
#include "ReportFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace reportengine;
using namespace fixture;

namespace {

const Font kFont = arial(8);

// Places a 60 x 4 mm label at the given offset inside its band, in the shared 8-point font.
Item text(const QString &t, double left, double top = 0) { return label(t, {left, top, 60, 4}).font(kFont); }

// Rows of (GROUP, VALUE): A x3, B x70 (more than a page), C x2, Z x2 summing to zero.
void fillGroups(MemoryDataSource &rows)
{
    rows.setColumns({QStringLiteral("GROUP"), QStringLiteral("VALUE")});
    for (int i = 0; i < 3; ++i)
        rows.addRow({QStringLiteral("A"), decv("1.10")});
    for (int i = 0; i < 70; ++i)
        rows.addRow({QStringLiteral("B"), decv("2")});
    // C's two rows sum to -1234.50, which the negative half of the "#,0.00;(#,0.00)" pattern
    // prints as (1.234,50).
    rows.addRow({QStringLiteral("C"), decv("-1000")});
    rows.addRow({QStringLiteral("C"), decv("-234.5")});
    rows.addRow({QStringLiteral("Z"), decv("5")});
    rows.addRow({QStringLiteral("Z"), decv("-5")});
}

// Nests a once-only group outside the group on GROUP. The outer header prints a single time, while
// each change of GROUP closes the previous footer and opens a new header. The footer sum resets on
// group "g" and prints blank at zero. The summary sum has no reset, so it totals every row.
Report groupedReport(MemoryDataSource &rows)
{
    Report r = plainReport();
    r.pageHeader = Band(10);
    r.pageHeader << text(QStringLiteral("PAGE HEADER"), 0);
    r.pageFooter = Band(6);
    r.pageFooter << text(QStringLiteral("Pag.:"), 150) << pageNumber({170, 0, 20, 4}).font(kFont).right();
    r.body.source = &rows;
    Group once = Group::once(QStringLiteral("outer"));
    once.header = Band(6);
    once.header << text(QStringLiteral("ONCE"), 0);
    Group byGroup = Group::onField(QStringLiteral("g"), QStringLiteral("GROUP"));
    // The continuation-page test depends on this flag: B's header must be reprinted on each page
    // after B's first.
    byGroup.reprintHeader = true;
    byGroup.header = Band(6);
    byGroup.header << text(QStringLiteral("Group"), 0) << field(QStringLiteral("GROUP"), {20, 0, 20, 4}).font(kFont);
    byGroup.footer = Band(6);
    byGroup.footer << text(QStringLiteral("Total of"), 0) << field(QStringLiteral("GROUP"), {20, 0, 20, 4}).font(kFont)
                   << sum(QStringLiteral("VALUE"), {100, 0, 40, 4}).font(kFont).right().format("#,0.00;(#,0.00)")
                          .resetOn(QStringLiteral("g")).blankWhenZero().named(QStringLiteral("groupSum"));
    r.body.groups = {once, byGroup};
    r.body.detail = Band(5);
    r.body.detail << field(QStringLiteral("VALUE"), {100, 0, 40, 4}).font(kFont).right().format("#,0.00;(#,0.00)");
    r.body.summary = Band(6);
    r.body.summary << text(QStringLiteral("Grand total"), 0)
                   << sum(QStringLiteral("VALUE"), {100, 0, 40, 4}).font(kFont).right().format("#,0.00;(#,0.00)");
    return r;
}

TEST(Sections, PageHeaderAndFooterPrintOnEveryPageWithThePageNumber)
{
    MemoryDataSource rows;
    fillGroups(rows);
    Report r = groupedReport(rows);
    const auto model = generate(r);
    ASSERT_GE(model->pageCount(), 2);
    // 281 mm: the page height less the 10 mm bottom margin and the 6 mm footer band.
    const double footerTop = 297 - 10 - 6;
    for (int p = 0; p < model->pageCount(); ++p) {
        const auto runs = model->textRuns(p);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.front().text, QStringLiteral("PAGE HEADER"));
        EXPECT_NEAR(runs.front().rect.top(), 10, 1e-3);
        // The last run on each page is the right-aligned page number, 1-based, so page index 0
        // prints "1".
        EXPECT_EQ(runs.back().text, QString::number(p + 1));
        EXPECT_NEAR(runs.back().rect.top(), footerTop, 1e-3);
        // Skips the first run (the page header) and the last two (the "Pag.:" caption and the
        // number). Writing the bound as i + 2 < size, not size - 2, keeps the unsigned subtraction
        // from wrapping on a short page.
        for (std::size_t i = 1; i + 2 < runs.size(); ++i) // the body stays between header and footer
            EXPECT_LE(runs[i].rect.bottom(), footerTop + 1e-3);
    }
}

TEST(Sections, GroupHeaderIsRepeatedAtTheTopOfEachPageTheGroupContinuesOn)
{
    MemoryDataSource rows;
    fillGroups(rows);
    Report r = groupedReport(rows);
    const auto model = generate(r);

    // Only B's detail rows print exactly "2,00", so this set holds the pages that group B spans.
    std::set<int> pagesWithBRows;
    for (int p = 0; p < model->pageCount(); ++p)
        for (const auto &run : model->textRuns(p))
            if (run.text == QStringLiteral("2,00"))
                pagesWithBRows.insert(p);
    ASSERT_GE(pagesWithBRows.size(), 2u);
    // Each later page of group B starts, under the page header, with B's header again.
    for (int p : pagesWithBRows)
        if (p != *pagesWithBRows.begin()) {
            const auto runs = model->textRuns(p);
            ASSERT_GE(runs.size(), 4u);
            EXPECT_EQ(runs[1].text, QStringLiteral("Group"));
            EXPECT_EQ(runs[2].text, QStringLiteral("B"));
            // The top margin of 10 mm plus the 10 mm page header band.
            EXPECT_NEAR(runs[1].rect.top(), 10 + 10, 1e-3);
            EXPECT_EQ(runs[3].text, QStringLiteral("2,00"));
        }
    // Each of the four groups prints one header, plus one reprint for every page of B after its
    // first.
    EXPECT_EQ(find(*model, "Group").size(), 4 + pagesWithBRows.size() - 1);
    // The constant group's header prints once and is not repeated.
    EXPECT_EQ(find(*model, "ONCE").size(), 1u);
}

TEST(Sections, SumsResetPerGroupTheSummaryTotalsAllAndZeroCanBeBlank)
{
    MemoryDataSource rows;
    fillGroups(rows);
    Report r = groupedReport(rows);
    const auto model = generate(r);

    std::map<QString, QString> totals; // group -> footer sum
    for (int p = 0; p < model->pageCount(); ++p) {
        const auto runs = model->textRuns(p);
        // Each footer is read as a caption, then the group name, then an optional sum, all in
        // printing order.
        for (std::size_t i = 0; i + 1 < runs.size(); ++i)
            if (runs[i].text == QStringLiteral("Total of")) {
                const QString group = runs[i + 1].text;
                // A run counts as the sum only if it sits on the caption's line and starts right
                // of 100 mm. Z's blank sum leaves no such run, so Z maps to an empty string.
                const bool hasSum = i + 2 < runs.size() && std::abs(runs[i + 2].rect.top() - runs[i].rect.top()) < 1e-3
                    && runs[i + 2].rect.left() > 100;
                totals[group] = hasSum ? runs[i + 2].text : QString();
            }
    }
    // Footers show their own group's last row, not the next group's first.
    ASSERT_EQ(totals.size(), 4u);
    // 3 x 1.10 = 3.30, printed with a comma as the decimal mark.
    EXPECT_EQ(totals["A"], QStringLiteral("3,30"));
    // 70 x 2 = 140.00; the value is right only if the sum resets when the group changes.
    EXPECT_EQ(totals["B"], QStringLiteral("140,00"));
    EXPECT_EQ(totals["C"], QStringLiteral("(1.234,50)"));
    EXPECT_EQ(totals["Z"], QString()); // blank when zero
    const auto grand = only(*model, "Grand total");
    bool found = false;
    // The grand total must be on the same line as its caption and on the same page.
    for (const auto &run : model->textRuns(grand.page))
        if (std::abs(run.rect.top() - grand.rect.top()) < 1e-3 && run.text == QStringLiteral("(1.091,20)"))
            found = true;
    EXPECT_TRUE(found) << "grand total of 3.30 + 140 - 1234.50 + 0";
}

// A body that prints `fillerRows` rows of 10 mm, then a band holding a section of
// `sectionRows` rows of 10 mm; the section is kept together or starts a new page.
Report sectionReport(MemoryDataSource &filler, MemoryDataSource &detail, std::shared_ptr<Section> &sec)
{
    Report r = plainReport();
    r.body.source = &filler;
    r.body.detail = Band(10);
    r.body.detail << field(QStringLiteral("N"), {0, 0, 30, 4}).font(kFont);
    sec = std::make_shared<Section>();
    sec->name = QStringLiteral("inner");
    sec->source = &detail;
    sec->title = Band(10);
    sec->title << text(QStringLiteral("SECTION TITLE"), 0);
    sec->detail = Band(10);
    sec->detail << field(QStringLiteral("M"), {10, 0, 30, 4}).font(kFont);
    sec->summary = Band(10);
    sec->summary << text(QStringLiteral("Count"), 0)
                 << sum(QStringLiteral("ONE"), {40, 0, 20, 4}).font(kFont).named(QStringLiteral("count"));
    // The summary band holds the section item, and the tests expect what follows the band to come
    // after the section's full printed length, even when that runs across pages.
    r.body.summary = Band(10, true);
    r.body.summary << text(QStringLiteral("BEFORE SECTION"), 0)
                   << section(sec, {0, 5, 190, 5}).named(QStringLiteral("sec"))
                   << text(QStringLiteral("AFTER SECTION"), 0, 12).below(QStringLiteral("sec"));
    return r;
}

void rowsOf(MemoryDataSource &m, const QString &column, int count, const QString &prefix)
{
    // Each row also carries ONE = 1, so a sum over ONE counts rows; the other column gets the
    // prefix plus a 1-based index, such as n1 to n21.
    m.setColumns({column, QStringLiteral("ONE")});
    for (int i = 1; i <= count; ++i)
        m.addRow({prefix + QString::number(i), 1});
}

TEST(Sections, KeepTogetherMovesASectionToTheNextPageOnlyWhenItWouldFitThere)
{
    // Body area 277 mm: 21 filler rows leave 67 mm; "BEFORE SECTION" takes 5 more.
    struct Case
    {
        int sectionRows;
        bool keepTogether;
        int expectedTitlePage;
    };
    // 21 filler rows of 10 mm leave 67 mm, and 62 mm after BEFORE SECTION. A section takes a 10 mm
    // title, 10 mm per row and a 10 mm summary. With 3 rows it needs 50 mm and fits on page 0.
    // With 8 rows it needs 100 mm, so keep-together moves it to page 1, while without
    // keep-together it starts on page 0. With 40 rows it needs 420 mm, more than a page, so it
    // stays on page 0.
    for (const Case c : {Case{3, true, 0}, Case{8, true, 1}, Case{8, false, 0}, Case{40, true, 0}}) {
        MemoryDataSource filler, detail;
        rowsOf(filler, QStringLiteral("N"), 21, QStringLiteral("n"));
        rowsOf(detail, QStringLiteral("M"), c.sectionRows, QStringLiteral("m"));
        std::shared_ptr<Section> sec;
        Report r = sectionReport(filler, detail, sec);
        sec->keepTogether = c.keepTogether;
        const auto model = generate(r);
        const auto title = only(*model, "SECTION TITLE");
        EXPECT_EQ(title.page, c.expectedTitlePage) << c.sectionRows << " rows, keep " << c.keepTogether;
        // Every row printed once, the count in the summary.
        EXPECT_EQ(find(*model, QStringLiteral("m%1").arg(c.sectionRows)).size(), 1u);
        EXPECT_EQ(find(*model, QString::number(c.sectionRows)).size(), 1u);
        if (c.expectedTitlePage == 1) {
            // On a new page the title sits at the 10 mm top margin, since this report has no page
            // header.
            EXPECT_NEAR(title.rect.top(), 10, 1e-3);
        }
    }
}

TEST(Sections, ANewPageSectionStartsOnAFreshPageButNeverLeavesABlankOne)
{
    MemoryDataSource filler, detail;
    rowsOf(filler, QStringLiteral("N"), 2, QStringLiteral("n"));
    rowsOf(detail, QStringLiteral("M"), 2, QStringLiteral("m"));
    std::shared_ptr<Section> sec;
    Report r = sectionReport(filler, detail, sec);
    // Two filler rows leave plenty of room, so only newPage can send the section to page 1.
    sec->newPage = true;
    const auto model = generate(r);
    EXPECT_EQ(model->pageCount(), 2);
    EXPECT_EQ(only(*model, "BEFORE SECTION").page, 0);
    EXPECT_EQ(only(*model, "SECTION TITLE").page, 1);
    EXPECT_NEAR(only(*model, "SECTION TITLE").rect.top(), 10, 1e-3);

    // Nothing printed before it on the page: no blank page first.
    MemoryDataSource none;
    // Columns but no rows, so the body prints nothing before its summary.
    none.setColumns({QStringLiteral("N")});
    Report first = sectionReport(none, detail, sec);
    // The first item added to the summary was the BEFORE SECTION label, which leaves the section
    // as the band's first item.
    first.body.summary.items.erase(first.body.summary.items.begin()); // no "BEFORE SECTION"
    sec->newPage = true;
    const auto alone = generate(first);
    EXPECT_EQ(only(*alone, "SECTION TITLE").page, 0);
}

TEST(Sections, ItemsBelowASectionFollowItAcrossPagesAndItsSourceRestartsEachTime)
{
    MemoryDataSource filler, detail;
    rowsOf(filler, QStringLiteral("N"), 20, QStringLiteral("n"));
    rowsOf(detail, QStringLiteral("M"), 12, QStringLiteral("m"));
    std::shared_ptr<Section> sec;
    // 20 filler rows use 200 mm. The section then needs 140 mm (10 title, 12 x 10 rows, 10
    // summary) with about 72 mm left, so it runs onto page 1.
    Report r = sectionReport(filler, detail, sec);
    const auto model = generate(r);

    const auto lastRow = only(*model, "m12");
    const auto count = only(*model, "Count");
    const auto after = only(*model, "AFTER SECTION");
    EXPECT_EQ(lastRow.page, 1);
    EXPECT_EQ(after.page, count.page);
    // After the 10 mm Count summary band comes a 2 mm gap, because AFTER SECTION sits at 12 mm and
    // the section item ends at 10 mm.
    EXPECT_NEAR(after.rect.top(), count.rect.top() + 10 + (12 - 10), 1e-3); // section end + design gap

    // The same section printed for each row of a master: its rows start from the first each time.
    MemoryDataSource master, lines;
    rowsOf(master, QStringLiteral("N"), 3, QStringLiteral("master "));
    rowsOf(lines, QStringLiteral("M"), 4, QStringLiteral("line "));
    Report nested = plainReport();
    nested.body.source = &master;
    auto inner = std::make_shared<Section>();
    inner->source = &lines;
    inner->detail = Band(5);
    inner->detail << field(QStringLiteral("M"), {20, 0, 30, 4}).font(kFont);
    inner->summary = Band(5);
    // The quoted 'lines' is literal text in the pattern, so four rows print "4 lines".
    inner->summary << sum(QStringLiteral("ONE"), {20, 0, 30, 4}).font(kFont).format("0 'lines'");
    nested.body.detail = Band(5, true);
    nested.body.detail << field(QStringLiteral("N"), {0, 0, 30, 4}).font(kFont) << section(inner, {0, 5, 190, 5});
    const auto m = generate(nested);
    EXPECT_EQ(find(*m, "line 1").size(), 3u);
    EXPECT_EQ(find(*m, "line 4").size(), 3u);
    EXPECT_EQ(find(*m, "4 lines").size(), 3u); // the section's sums start again each time
    EXPECT_LT(only(*m, "master 2").rect.top(), find(*m, "line 1")[1].rect.top());
}

TEST(Sections, ABlockHoldingASectionFollowsItAndHidingTheBlockTakesItsSpaceAway)
{
    for (const bool shown : {true, false}) {
        MemoryDataSource detail;
        rowsOf(detail, QStringLiteral("M"), 3, QStringLiteral("m"));
        auto sec = std::make_shared<Section>();
        sec->source = &detail;
        sec->newPage = true;
        // An odd title height makes the expected top for m1 easy to tell apart from positions set
        // by other bands.
        sec->title = Band(8.731);
        sec->detail = Band(5);
        sec->detail << field(QStringLiteral("M"), {0, 0, 30, 4}).font(kFont);
        Report r = plainReport();
        r.body.title = Band(20, true);
        r.body.title << block({0, 0, 190, 8}, {text(QStringLiteral("REMARKS"), 0, 1)}).named(QStringLiteral("remarks"))
                     << block({0, 8, 190, 12}, {section(sec, {0, 9, 190, 5})})
                            .named(QStringLiteral("details"))
                            .below(QStringLiteral("remarks"))
                            .hidden();
        // The block is hidden in design and switched per case by name after the report is built.
        r.item(QStringLiteral("details")).setVisible(shown);
        r.body.summary = Band(5);
        r.body.summary << text(QStringLiteral("END"), 0);
        const auto model = generate(r);
        if (shown) {
            // The section starts a page of its own; what follows the band comes after it.
            EXPECT_EQ(only(*model, "m1").page, 1);
            // The section starts page 1 at the top margin, below its 8.731 mm title band.
            EXPECT_NEAR(only(*model, "m1").rect.top(), 10 + 8.731, 1e-3);
            EXPECT_EQ(only(*model, "END").page, 1);
            // END follows the last 5 mm row plus the 20 - 14 = 6 mm of the block's design height
            // left below the section item.
            EXPECT_NEAR(only(*model, "END").rect.top(), only(*model, "m3").rect.top() + 5 + (20 - 14), 1e-3);
        } else {
            EXPECT_EQ(model->pageCount(), 1);
            EXPECT_TRUE(find(*model, "m1").empty());
            // With the details block hidden, the 20 mm title band shrinks to the 8 mm remarks
            // block, so END starts at 10 + 8.
            EXPECT_NEAR(only(*model, "END").rect.top(), 10 + 8, 1e-3);
        }
    }
}

TEST(Sections, AGrowingPageHeaderPushesTheBodyDownOnEveryPage)
{
    MemoryDataSource filler;
    rowsOf(filler, QStringLiteral("N"), 80, QStringLiteral("n"));
    // A separate one-row source that the memo reads through from(&invoice), not the body source;
    // its value breaks into three lines.
    MemoryDataSource invoice({QStringLiteral("PORT")}, {{QStringLiteral("a\nb\nc")}});
    Report r = plainReport();
    r.pageHeader = Band(6, true);
    r.pageHeader << memo(QStringLiteral("PORT"), {0, 0, 100, 3.44}).font(kFont).wrapByChar().from(&invoice);
    r.body.source = &filler;
    r.body.detail = Band(5);
    r.body.detail << field(QStringLiteral("N"), {0, 0, 30, 4}).font(kFont);
    const auto model = generate(r);
    // The memo's three printed lines take the place of its 3.44 mm design height, so the header
    // grows from 6 mm to 6 + 3 x lineHeight - 3.44.
    const double header = 6 + 3 * lineHeight(kFont) - 3.44;
    ASSERT_GE(model->pageCount(), 2);
    EXPECT_NEAR(only(*model, "n1").rect.top(), 10 + header, 1e-3);
    // The number of rows that fit on page 0 below the grown header. The next row must open page 1
    // under a header grown by the same amount.
    const int perPage = int((277 - header) / 5);
    EXPECT_EQ(only(*model, QStringLiteral("n%1").arg(perPage + 1)).page, 1);
    EXPECT_NEAR(only(*model, QStringLiteral("n%1").arg(perPage + 1)).rect.top(), 10 + header, 1e-3);
}

} // namespace
