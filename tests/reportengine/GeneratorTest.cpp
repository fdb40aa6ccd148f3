/*
 * Tests the Generator: the order of band hooks, hooks that change item texts and visibility,
 * errors that propagate and a rerun that starts over, stepwise page generation with cancel, text
 * in several scripts, layout errors raised by name, and outline and text search over the finished
 * model. CountingSource feeds numbered rows and can throw part-way through a run. Tests either
 * call the fixture's generate(r) or drive a Generator directly through run, start, step and
 * cancel, reusing the same Generator across runs.
 */
#include "ReportFixture.h"

#include "reportengine/ReportError.h"

#include <gtest/gtest.h>

using namespace reportengine;
using namespace fixture;

namespace {

// One shared font, so widths and line heights are the same in every test.
const Font kFont = arial(8);

// Rows of one column N = 1..count; optionally fails when asked for row `failAt`.
class CountingSource : public MemoryDataSource
{
public:
    // Fills column N with the values 1..count, one row each, in order.
    explicit CountingSource(int count)
    {
        setColumns({QStringLiteral("N")});
        for (int i = 1; i <= count; ++i)
            addRow({i});
    }
    // Zero disables the failure. Otherwise next() throws once position()+1 reaches failAt after
    // advancing; for failAt 60 that is when the cursor has moved to position 59.
    int failAt = 0;
    void next() override
    {
        MemoryDataSource::next();
        if (failAt && position() + 1 == failAt)
            throw std::runtime_error("connection lost");
    }
};

// Two rows inside one group that wraps the whole body. The report hook runs first, then page
// header, title and group header; detail runs once per row, and the page footer comes last, after
// the summary has been placed.
TEST(Generator, RunsHooksInTheOrderOfABandedEngine)
{
    CountingSource rows(2);
    Report r = plainReport();
    QStringList calls;
    // Returns a lambda that records its name. It holds calls by reference, so calls must outlive
    // generate.
    auto hook = [&calls](const char *name) { return [&calls, name] { calls << QString::fromLatin1(name); }; };
    r.beforePrint = hook("report");
    r.pageHeader = Band(5);
    r.pageHeader.beforePrint = hook("pageHeader");
    r.pageFooter = Band(5);
    r.pageFooter.beforePrint = hook("pageFooter");
    r.body.source = &rows;
    r.body.title = Band(5);
    r.body.title.beforePrint = hook("title");
    Group g = Group::once(QStringLiteral("g"));
    g.header = Band(5);
    g.header.beforePrint = hook("groupHeader");
    g.footer = Band(5);
    g.footer.beforePrint = hook("groupFooter");
    r.body.groups = {g};
    r.body.detail = Band(5);
    r.body.detail.beforePrint = hook("detail");
    r.body.summary = Band(5);
    r.body.summary.beforePrint = hook("summary");
    generate(r);
    EXPECT_EQ(calls, (QStringList{"report", "pageHeader", "title", "groupHeader", "detail", "detail", "groupFooter",
                                  "summary", "pageFooter"}));
}

// The detail hook reads the current row's N and rewrites one item's text and another's visibility
// before each row prints. EVEN therefore appears only after row 2. Because the hook writes
// straight into the report's items, the last row's text is still there after the run.
TEST(Generator, HooksSetTextsAndVisibilityPerRowAndTheirChangesStay)
{
    CountingSource rows(3);
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(5);
    r.body.detail << label(QStringLiteral("-"), {0, 0, 40, 4}).font(kFont).named(QStringLiteral("parity"))
                  << label(QStringLiteral("EVEN"), {50, 0, 40, 4}).font(kFont).named(QStringLiteral("even"));
    r.body.detail.beforePrint = [&r, &rows] {
        const int n = rows.value(QStringLiteral("N")).toInt();
        r.item(QStringLiteral("parity")).setText(QStringLiteral("row %1").arg(n));
        r.item(QStringLiteral("even")).setVisible(n % 2 == 0);
    };
    const auto model = generate(r);
    EXPECT_EQ(texts(*model, 0), (QStringList{"row 1", "row 2", "EVEN", "row 3"}));
    EXPECT_EQ(r.item(QStringLiteral("parity")).text(), QStringLiteral("row 3"));
}

// The same Generator is reused three times. The first run fails in the hook at row 120, the second
// in the data source at row 60, and the third completes. Finding "1" and "150" exactly once shows
// that nothing from the failed runs was kept. 150 rows fill 55 + 55 + 40, giving three pages.
TEST(Generator, AFailureInAHookOrADataSourcePropagatesAndTheNextRunStartsAfresh)
{
    CountingSource rows(150);
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(5);
    r.body.detail << field(QStringLiteral("N"), {0, 0, 20, 4}).font(kFont);
    bool failHook = true;
    r.body.detail.beforePrint = [&] {
        if (failHook && rows.value(QStringLiteral("N")).toInt() == 120)
            throw ReportError(QStringLiteral("hook failed"));
    };
    Generator generator(r);
    EXPECT_THROW(generator.run(), ReportError);
    // After a failed run the generator reports neither running nor finished, which is what lets
    // run() be called again.
    EXPECT_FALSE(generator.isRunning());
    EXPECT_FALSE(generator.isFinished());

    failHook = false;
    rows.failAt = 60;
    EXPECT_THROW(generator.run(), std::runtime_error);

    rows.failAt = 0;
    const auto model = generator.run();
    EXPECT_TRUE(generator.isFinished());
    EXPECT_TRUE(model->isComplete());
    EXPECT_EQ(find(*model, "1").size(), 1u);
    EXPECT_EQ(find(*model, "150").size(), 1u);
    EXPECT_EQ(model->pageCount(), 3); // 55 rows of 5 mm per page
}

// start() followed by one step() gives at least the first page while the model is still
// incomplete. The same model object is then filled by later steps. With 1000 rows at 55 per page
// the result is 19 pages, and needing at least 18 steps shows that a single step does not produce
// the whole report.
TEST(Generator, GeneratesPageByPageSoAPreviewCanShowTheFirstWhileTheRestFollow)
{
    CountingSource rows(1000);
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(5);
    r.body.detail << field(QStringLiteral("N"), {0, 0, 20, 4}).font(kFont);
    Generator generator(r);
    generator.start();
    ASSERT_TRUE(generator.step());
    const auto model = generator.model();
    EXPECT_GE(model->pageCount(), 1);
    EXPECT_LE(model->pageCount(), 2);
    EXPECT_FALSE(model->isComplete());
    EXPECT_EQ(texts(*model, 0).front(), QStringLiteral("1"));
    int steps = 1;
    while (generator.step())
        ++steps;
    EXPECT_TRUE(model->isComplete());
    EXPECT_EQ(model->pageCount(), 19);
    EXPECT_GE(steps, model->pageCount() - 1);

    // Abandoning a generation keeps what was done; a new one starts from the beginning.
    generator.start();
    // One step of a fresh start, then cancel: the partial model stays incomplete, and the next
    // run() begins again from the first row.
    generator.step();
    const auto partial = generator.model();
    generator.cancel();
    EXPECT_FALSE(generator.isRunning());
    EXPECT_FALSE(partial->isComplete());
    EXPECT_EQ(generator.run()->pageCount(), 19);
}

// Accented Latin, Greek, the euro sign, a dash and CJK ideographs in one title. pageText joins the
// page's runs in order, ending each one with a newline.
TEST(Generator, PagesKeepTextOfAnyScriptAfterLatinText)
{
    Report r = plainReport();
    r.body.title = Band(20);
    r.body.title << label(QStringLiteral("Relação Inconsistências"), {0, 0, 80, 4})
                 << label(QStringLiteral("Σ € 10 — 合計"), {0, 5, 80, 4}) << label(QStringLiteral("Ação"), {0, 10, 80, 4});
    const auto model = generate(r);
    EXPECT_EQ(texts(*model, 0), (QStringList{"Relação Inconsistências", "Σ € 10 — 合計", "Ação"}));
    EXPECT_EQ(model->pageText(0), QStringLiteral("Relação Inconsistências\nΣ € 10 — 合計\nAção\n"));
}

// Three faults are checked: a field naming a column the source lacks, whose message contains the
// column name; a label placed below an item that does not exist; and a sum over a text column.
TEST(Generator, LayoutFaultsAreReportedByName)
{
    CountingSource rows(1);
    Report r = plainReport();
    r.body.source = &rows;
    r.body.detail = Band(5);
    r.body.detail << field(QStringLiteral("MISSING"), {0, 0, 20, 4}).named(QStringLiteral("bad"));
    try {
        generate(r);
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("MISSING")));
    }

    // Replaces the detail items, so only the unresolved below() reference is left to fail.
    r.body.detail.items = {label(QStringLiteral("x"), {0, 0, 5, 4}).below(QStringLiteral("nowhere"))};
    EXPECT_THROW(generate(r), ReportError);

    MemoryDataSource words({QStringLiteral("W")}, {{QStringLiteral("abc")}});
    r.body.source = &words;
    r.body.detail.items.clear();
    r.body.summary = Band(5);
    // Column W holds "abc", so summing it cannot succeed.
    r.body.summary << sum(QStringLiteral("W"), {0, 0, 20, 4});
    EXPECT_THROW(generate(r), ReportError);
}

// Three customers with 30 items each, grouped on CUSTOMER. Each group adds an outline entry titled
// with outlineTitle, ": " and the value, and the entry points to the page and y of that group's
// header text.
TEST(Generator, OutlineAndTextSearchFindGroupsAndTextsOnTheirPages)
{
    MemoryDataSource rows({QStringLiteral("CUSTOMER"), QStringLiteral("ITEM")});
    for (const char *c : {"ACME", "Globex", "Initech"})
        for (int i = 0; i < 30; ++i)
            rows.addRow({QString::fromLatin1(c), QStringLiteral("%1 item %2").arg(QString::fromLatin1(c)).arg(i)});
    Report r = plainReport();
    r.body.source = &rows;
    Group g = Group::onField(QStringLiteral("customer"), QStringLiteral("CUSTOMER"));
    g.outlineTitle = QStringLiteral("Customer");
    g.header = Band(6);
    g.header << field(QStringLiteral("CUSTOMER"), {0, 0, 50, 4}).font(kFont.bold());
    r.body.groups = {g};
    r.body.detail = Band(5);
    r.body.detail << field(QStringLiteral("ITEM"), {10, 0, 80, 4}).font(kFont);
    const auto model = generate(r);

    ASSERT_EQ(model->outline().size(), 3u);
    EXPECT_EQ(model->outline()[2].title, QStringLiteral("Customer: Initech"));
    EXPECT_EQ(model->outline()[2].page, only(*model, "Initech").page);
    EXPECT_NEAR(model->outline()[2].y, only(*model, "Initech").rect.top(), 1e-3);

    // Starting from nullopt searches from the beginning. The match ignores case, and because the
    // query covers the whole run "Globex item 29", the hit rectangle equals that run's box.
    auto hit = model->findNext(QStringLiteral("globex ITEM 29"), std::nullopt);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->page, only(*model, "Globex item 29").page);
    const QRectF whole = only(*model, "Globex item 29").rect;
    EXPECT_NEAR(hit->rect.left(), whole.left(), 1e-3);
    EXPECT_NEAR(hit->rect.width(), whole.width(), 1e-3);

    // "item 2" occurs in items 2 and 20..29 of each customer: walk them forwards, then back.
    int forward = 0;
    std::optional<PageModel::Match> at;
    while ((at = model->findNext(QStringLiteral("item 2"), at)))
        ++forward;
    // Per customer, "item 2" matches item 2 and items 20..29, which is 11 hits; 3 customers give
    // 33.
    EXPECT_EQ(forward, 3 * 11);
    int backward = 0;
    at.reset();
    std::optional<PageModel::Match> previous;
    // Passing false searches backwards. Each hit must come before the previous one by page, and by
    // primitive index within a page.
    while ((at = model->findNext(QStringLiteral("item 2"), at, false))) {
        if (previous) {
            EXPECT_TRUE(at->page < previous->page || (at->page == previous->page && at->primitive < previous->primitive));
        }
        previous = at;
        ++backward;
    }
    EXPECT_EQ(backward, forward);
}

} // namespace
