/*
 * Tests SelectionMarks, which keeps tick edits over a result whose stored values come from the
 * reader function given to reset, while setRowCount says how many rows have been read. set edits
 * one row, and setAll and invertAll act on the whole result, including rows past the count read,
 * as rows 4 to 9 show. value gives a row's mark after the edits and isTicked whether it counts as
 * ticked. reset with a new reader drops every earlier edit.
 */
#include "search/SelectionMarks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Marks over a result of ten rows whose selection column holds base; four rows read.
struct Marks
{
    // The reader captures this and reads with at, so a row outside 0–9 throws std::out_of_range. A
    // copied Marks would keep reading the original's values.
    explicit Marks(std::vector<int> base) : values(std::move(base))
    {
        marks.reset([this](int row) { return values.at(size_t(row)); });
        // Four rows read out of ten; the remaining six exercise the rows not read yet.
        marks.setRowCount(4);
    }
    // Marks of all ten rows after the edits, read rows and unread ones alike.
    std::vector<int> all() const
    {
        std::vector<int> out;
        for (int r = 0; r < int(values.size()); ++r)
            out.push_back(marks.value(r));
        return out;
    }
    std::vector<int> values;
    search::SelectionMarks marks;
};

// Trace: set(0, true) turns row 0 from 0 to 1, invertAll flips all ten, and setAll(true) makes
// every row 1. set(9, false) then edits a row past the count, so the next invertAll leaves only
// row 9 at 1.
TEST(SelectionMarks, WholeResultChangesReachRowsNotReadYet)
{
    Marks m({0, 1, 0, 1, 0, 1, 0, 1, 0, 1});
    m.marks.set(0, true);
    EXPECT_EQ(m.all(), (std::vector<int>{1, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
    m.marks.invertAll();
    EXPECT_EQ(m.all(), (std::vector<int>{0, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    m.marks.setAll(true);
    EXPECT_EQ(m.all(), std::vector<int>(10, 1));
    m.marks.set(9, false); // a row read later
    m.marks.invertAll();
    EXPECT_EQ(m.all(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    m.marks.setAll(false);
    EXPECT_EQ(m.all(), std::vector<int>(10, 0));
}

// Single edits on rows 1 and 3 are mixed with the stored values, and two inversions must restore
// exactly the marks before them.
TEST(SelectionMarks, InvertingTwiceGivesBackTheMarks)
{
    Marks m({1, 0, 0, 1, 1, 0, 0, 0, 1, 0});
    m.marks.set(1, true);
    m.marks.set(3, false);
    const std::vector<int> before = m.all();
    m.marks.invertAll();
    // After one inversion each row holds 1 where it held 0 and 0 where it held 1.
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(m.marks.value(r), before[size_t(r)] == 0 ? 1 : 0) << r;
    m.marks.invertAll();
    EXPECT_EQ(m.all(), before);
}

// A stored 2 is not ticked. Inverting gives 0, not 1 - 2, and inverting again gives a ticked row.
TEST(SelectionMarks, AValueOtherThanZeroOrOneIsNotTickedAndInvertsToZero)
{
    Marks m({2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(m.marks.isTicked(0));
    m.marks.invertAll();
    EXPECT_EQ(m.marks.value(0), 0);
    m.marks.invertAll();
    EXPECT_TRUE(m.marks.isTicked(0));
}

// setAll and set are both discarded by reset. The count is set again afterwards, as the
// constructor does.
TEST(SelectionMarks, ResetForgetsEveryEdit)
{
    Marks m({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.marks.setAll(true);
    m.marks.set(2, false);
    m.marks.reset([](int) { return 0; });
    m.marks.setRowCount(4);
    EXPECT_EQ(m.all(), std::vector<int>(10, 0));
}

} // namespace
