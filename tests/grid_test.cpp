/*
 * Checks a two-dimensional container by building small grids, applying one operation and comparing
 * the result with literal rows. Most content checks go through a helper that turns a grid into one
 * string per row, so a wrong element, row count or row width shows in one comparison. Bad uses are
 * run through errorOf, which gives back the message to compare. A last test repeats copying,
 * resizing, filling and moving with a LifetimeCounter as the element type, under a fixture of its
 * own.
 */
#include "collections/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "collections/foreach.h"
#include "support/error_of.h"
#include "support/lifetime_counter.h"

namespace {

// The elements row by row, each row as a string of digits.
std::vector<std::string> rowsOf(const Grid<int>& g) {
    // Digits are joined without a separator, so elements must stay between 0 and 9 for the text to
    // be unambiguous: a row of 12 and 3 would read "123", just like 1, 2, 3. A grid of 2 rows and
    // 0 columns gives two empty strings, while one without rows gives an empty vector.
    std::vector<std::string> out;
    for (int row = 0; row < g.numRows(); ++row) {
        std::string text;
        for (int col = 0; col < g.numCols(); ++col) text += std::to_string(g.get(row, col));
        out.push_back(text);
    }
    return out;
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the fixture needs one that
// differs from Grid.
class GridLifetime : public LifetimeTest {};

}  // namespace

TEST(Grid, EveryBadUseNamesTheRowTheColumnAndTheGridsSizeAndChangesNothing) {
    struct Case {
        const char* use;
        std::function<void(Grid<int>&)> action;
        std::string message;
    };
    // With [][] the message names both indexes, so a bad row such as 5 can only be reported once
    // the column is known too. The last size, 65536 times 32768, is 2147483648, one more than
    // INT_MAX.
    const Case cases[] = {
        {"get below", [](Grid<int>& g) { g.get(-1, 0); },
         "get: row -1, column 0 is outside a grid of 2 rows and 3 columns"},
        {"get right", [](Grid<int>& g) { g.get(1, 3); },
         "get: row 1, column 3 is outside a grid of 2 rows and 3 columns"},
        {"set past", [](Grid<int>& g) { g.set(2, 0, 9); },
         "set: row 2, column 0 is outside a grid of 2 rows and 3 columns"},
        {"set left", [](Grid<int>& g) { g.set(0, -1, 9); },
         "set: row 0, column -1 is outside a grid of 2 rows and 3 columns"},
        {"[][] row", [](Grid<int>& g) { g[5][2] = 9; },
         "Selection: row 5, column 2 is outside a grid of 2 rows and 3 columns"},
        {"[][] column", [](Grid<int>& g) { g[1][INT_MIN] = 9; },
         "Selection: row 1, column -2147483648 is outside a grid of 2 rows and 3 columns"},
        {"const [][]", [](Grid<int>& g) { std::as_const(g)[0][3]; },
         "Selection: row 0, column 3 is outside a grid of 2 rows and 3 columns"},
        {"resize negative", [](Grid<int>& g) { g.resize(-1, 2); },
         "resize: the numbers of rows and columns must not be negative"},
        {"resize too large", [](Grid<int>& g) { g.resize(65536, 32768); },
         "resize: a grid of 65536 rows and 32768 columns is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        // A fresh grid for each case keeps one action from hiding what another did; the rows are
        // compared after the error to show that the refused call left them alone.
        Grid<int> g = {{1, 2, 3}, {4, 5, 6}};
        EXPECT_EQ(errorOf([&] { c.action(g); }), c.message);
        EXPECT_EQ(rowsOf(g), (std::vector<std::string>{"123", "456"}));
    }

    struct Made {
        const char* use;
        std::function<void()> make;
        std::string message;
    };
    // These fail while a grid is being made, or on a grid of another size, so they take no grid as
    // argument. The 1 by 1 case pins the singular "row" and "column", the empty one the plural for
    // 0.
    const Made made[] = {
        {"negative rows", [] { Grid<int>(-1, 3); }, "Grid: the numbers of rows and columns must not be negative"},
        {"negative columns", [] { Grid<int>(3, -1); }, "Grid: the numbers of rows and columns must not be negative"},
        {"too large", [] { Grid<char>(INT_MAX, 2); }, "Grid: a grid of 2147483647 rows and 2 columns is too large"},
        {"ragged rows",
         [] {
             Grid<int>{{1, 2}, {3}};
         },
         "Grid: every row must have as many columns as the first"},
        {"one row, one column", [] { Grid<int>(1, 1).get(1, 1); },
         "get: row 1, column 1 is outside a grid of 1 row and 1 column"},
        {"empty", [] { Grid<int>().get(0, 0); }, "get: row 0, column 0 is outside a grid of 0 rows and 0 columns"},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.use);
        EXPECT_EQ(errorOf(m.make), m.message);
    }
}

TEST(Grid, ElementsAreReadAndChangedByRowAndColumn) {
    Grid<int> g(3, 4);
    EXPECT_EQ(g.numRows(), 3);
    EXPECT_EQ(g.numCols(), 4);
    EXPECT_EQ(rowsOf(g), (std::vector<std::string>{"0000", "0000", "0000"}));
    g[0][3] = 1;
    g.set(2, 0, 2);
    // The compound assignment both reads and writes through what [][] returns, so that must refer
    // to the stored element, not to a copy.
    g[1][1] += 3;
    EXPECT_EQ(g[0][3], 1);
    EXPECT_EQ(std::as_const(g)[2][0], 2);
    EXPECT_EQ(rowsOf(g), (std::vector<std::string>{"0001", "0300", "2000"}));

    struct Place {
        int row;
        int col;
        bool inside;
    };
    // The first places past a 3 by 4 grid are row 3 and column 4. The extreme values catch a check
    // that computes a position first, since INT_MAX times 4 columns overflows an int.
    const Place places[] = {{0, 0, true},
                            {2, 3, true},
                            {3, 0, false},
                            {0, 4, false},
                            {-1, 0, false},
                            {0, -1, false},
                            {INT_MIN, INT_MIN, false},
                            {INT_MAX, 0, false}};
    for (const Place& p : places) EXPECT_EQ(g.inBounds(p.row, p.col), p.inside) << p.row << ", " << p.col;

    Grid<std::string> filled(2, 2, "x");
    EXPECT_EQ(filled.get(1, 1), "x");
    filled.fill("o");
    EXPECT_EQ(filled[0][1], "o");
    EXPECT_FALSE(Grid<bool>(1, 1).get(0, 0));
}

TEST(Grid, ListsOfRowsGiveTheSizeAndTheElements) {
    Grid<int> g = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(g.numRows(), 2);
    EXPECT_EQ(g.numCols(), 3);
    EXPECT_EQ(g[1][0], 4);
    Grid<int> column = {{1}, {2}, {3}};
    EXPECT_EQ(column.numRows(), 3);
    EXPECT_EQ(column.numCols(), 1);
    Grid<int> none = {};
    EXPECT_EQ(none.numRows(), 0);
    EXPECT_EQ(none.numCols(), 0);
    // A bare 2 is not a list and so can't be a row, which leaves the constructor that takes a
    // size.
    Grid<int> sized{2, 3};
    EXPECT_EQ(sized.numRows(), 2) << "two numbers in braces are a size";
    EXPECT_EQ(sized.numCols(), 3);
}

TEST(Grid, ResizeKeepsTheElementsInsideBothSizes) {
    struct Case {
        int rows;
        int cols;
        std::vector<std::string> expected;
    };
    // A change of width moves elements in row order: the 4 at row 1, column 0 is at position 3
    // when rows are 3 wide, but at position 4 when they are 4 wide and 2 when they are 2 wide. New
    // places hold 0.
    const Case cases[] = {
        {2, 3, {"123", "456"}},
        {3, 4, {"1230", "4560", "0000"}},
        {1, 2, {"12"}},
        {3, 2, {"12", "45", "00"}},
        {0, 0, {}},
        {2, 0, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        Grid<int> g = {{1, 2, 3}, {4, 5, 6}};
        g.resize(c.rows, c.cols);
        EXPECT_EQ(g.numRows(), c.rows);
        EXPECT_EQ(g.numCols(), c.cols);
        EXPECT_EQ(rowsOf(g), c.expected);
    }
}

TEST(Grid, IterationWalksRowByRowAndEqualityNeedsTheSameShape) {
    Grid<int> g = {{1, 2}, {3, 4}, {5, 6}};
    std::vector<int> walked(g.begin(), g.end());
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int& element : g) element *= 10;
    EXPECT_EQ(g[2][1], 60);
    std::vector<int> looped;
    foreach (int element, g) looped.push_back(element);
    EXPECT_EQ(looped, (std::vector<int>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(*std::max_element(std::as_const(g).begin(), std::as_const(g).end()), 60);

    EXPECT_TRUE(g == (Grid<int>{{10, 20}, {30, 40}, {50, 60}}));
    EXPECT_TRUE(g != (Grid<int>{{10, 20, 30}, {40, 50, 60}})) << "the same elements in another shape";
    EXPECT_TRUE(g != (Grid<int>{{10, 20}, {30, 40}, {50, 61}}));
    // Neither grid holds an element, so only the comparison of the sizes can tell them apart.
    EXPECT_TRUE(Grid<int>(0, 5) != Grid<int>(5, 0));
    EXPECT_TRUE(Grid<int>(2, 2) == Grid<int>(2, 2, 0));
}

TEST_F(GridLifetime, CopiesAreDeepAndResizingAndFillingLeakNothing) {
    Grid<LifetimeCounter> g(3, 3, LifetimeCounter(1));
    Grid<LifetimeCounter> copy = g;
    copy[1][1] = LifetimeCounter(5);
    EXPECT_EQ(g[1][1].value(), 1);
    EXPECT_TRUE(g != copy);
    // Going from 3 by 3 to 2 by 5 drops a row and adds columns at once: the 5 stays at row 1,
    // column 1, and the new column 4 gets a default element, whose value is 0.
    copy.resize(2, 5);
    EXPECT_EQ(copy[1][1].value(), 5);
    EXPECT_EQ(copy[1][4].value(), 0);
    g.fill(LifetimeCounter(7));
    // Assigning through the alias is a self-assignment; releasing the old elements before copying
    // would lose the sevens.
    Grid<LifetimeCounter>& alias = g;
    g = alias;
    EXPECT_EQ(g[2][2].value(), 7);
    copy = std::move(g);
    EXPECT_EQ(copy.numRows(), 3);
    EXPECT_EQ(g.numRows(), 0) << "a grid moved from is empty";
    EXPECT_EQ(errorOf([&] { g.get(0, 0); }), "get: row 0, column 0 is outside a grid of 0 rows and 0 columns");
    Grid<LifetimeCounter> taken(std::move(copy));
    EXPECT_EQ(copy.numCols(), 0);
    EXPECT_EQ(taken[0][0].value(), 7);
}
