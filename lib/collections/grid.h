#ifndef KIV_COLLECTIONS_GRID_H
#define KIV_COLLECTIONS_GRID_H

// Grid<T> keeps its rows × columns elements in one Vector, row after row: the element at (row, col) is
// element row * numCols() + col. Every access tests both indices, and rows * columns must fit an int, as
// every size in the library does. The numbers of rows and columns are kept as size_t rather than int: a
// store into an int element could, for all the compiler knows, change an int field, which it would then
// have to read again before the next access of a loop.

#include <climits>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "collections/text.h"
#include "collections/vector.h"
#include "core/error.h"

/// \file
/// Grid, a two-dimensional array with checked indices.
/// \addtogroup collections
/// @{

/// A two-dimensional array of T, rows × columns, for a board, a maze or a picture.
///
/// \exampleprints{Grid}
///
/// `grid[row][col]` and `get(row, col)` read an element, `grid[row][col] = x` and `set(row, col, x)` change
/// one, and an index outside the grid is an error that names the row, the column and the grid's size. foreach
/// and range-for loops walk the elements row by row, each row from column 0 on. Copies are deep. T must be
/// default-constructible and assignable; == also needs T's ==.
template <typename T>
class Grid {
public:
    /// \cond
    // What grid[row] gives: the row, to which [col] applies. Both indices are tested there.
    template <bool Constant>
    class Row {
        using GridPointer = std::conditional_t<Constant, const Grid*, Grid*>;
        using Reference = std::conditional_t<Constant, const T&, T&>;

    public:
        Row(GridPointer of, int index) : grid(of), row(index) {}
        Reference operator[](int col) const { return grid->cell(row, col, "Selection"); }

    private:
        GridPointer grid;
        int row;
    };
    /// \endcond

    /// Walks the elements row by row; its elements can be changed.
    using iterator = typename Vector<T>::iterator;
    /// Walks the elements of a constant grid row by row.
    using const_iterator = typename Vector<T>::const_iterator;

    /// A grid of 0 rows and 0 columns.
    Grid() = default;
    /// A grid of rows × cols copies of value. Negative sizes raise "Grid: the numbers of rows and columns
    /// must not be negative", and more than an int's worth of elements "Grid: a grid of R rows and C columns
    /// is too large".
    /// \param rows how many rows
    /// \param cols how many columns each row has
    /// \param value what each element is, a default value (0, false, an empty string) unless given
    Grid(int rows, int cols, const T& value = T());
    /// A grid of the listed rows: `Grid<int> g = {{1, 2, 3}, {4, 5, 6}};` has 2 rows and 3 columns. Rows of
    /// different lengths raise "Grid: every row must have as many columns as the first".
    Grid(std::initializer_list<std::initializer_list<T>> rows);
    /// A deep copy of the other grid.
    Grid(const Grid& other) = default;
    /// Takes over the other grid's elements; the other grid is left with 0 rows and 0 columns.
    Grid(Grid&& other) noexcept;
    /// Makes this grid a deep copy of the other; assigning a grid to itself changes nothing.
    Grid& operator=(const Grid& other) = default;
    /// Takes over the other grid's elements; the other grid is left with 0 rows and 0 columns.
    Grid& operator=(Grid&& other) noexcept;
    /// Destroys the elements.
    virtual ~Grid() = default;

    /// The number of rows.
    int numRows() const { return static_cast<int>(rows); }
    /// The number of columns.
    int numCols() const { return static_cast<int>(cols); }
    /// Whether (row, col) lies inside the grid: 0 <= row < numRows() and 0 <= col < numCols().
    bool inBounds(int row, int col) const;

    /// The element at (row, col), for reading; outside the grid, "get: row R, column C is outside a grid of
    /// N rows and M columns".
    const T& get(int row, int col) const { return cell(row, col, "get"); }
    /// Replaces the element at (row, col) with value; outside the grid, "set: row R, column C is outside a
    /// grid of N rows and M columns".
    void set(int row, int col, const T& value) { cell(row, col, "set") = value; }
    /// grid[row][col]: the element, modifiable in place; outside the grid, "Selection: row R, column C is
    /// outside a grid of N rows and M columns".
    Row<false> operator[](int row) { return Row<false>(this, row); }
    /// grid[row][col] of a constant grid: the element, for reading, with the same error outside the grid.
    Row<true> operator[](int row) const { return Row<true>(this, row); }

    /// Gives the grid rows × cols elements. Those whose row and column are inside both the old and the new
    /// size keep their values; the others are default values (0, false, an empty string). The sizes are
    /// tested as the constructor tests them, with "resize" in place of "Grid".
    void resize(int rows, int cols);
    /// Makes every element a copy of value.
    void fill(const T& value);

    /// Whether both have the same numbers of rows and columns and equal elements in the same places.
    bool operator==(const Grid& other) const;
    /// The opposite of ==.
    bool operator!=(const Grid& other) const { return !(*this == other); }

    /// An iterator at the element of row 0, column 0.
    iterator begin() { return cells.begin(); }
    /// The iterator past the last element of the last row.
    iterator end() { return cells.end(); }
    /// An iterator at the first element of a constant grid, through which the elements are only read.
    const_iterator begin() const { return cells.begin(); }
    /// The iterator past the last element of a constant grid.
    const_iterator end() const { return cells.end(); }

    /// Writes the grid row by row as {{1, 2, 3}, {4, 5, 6}}, in the form in which every collection prints,
    /// strings in double quotes and characters in single ones. A grid of no rows writes {} whatever its
    /// number of columns.
    friend std::ostream& operator<<(std::ostream& out, const Grid& grid) {
        out << '{';
        for (int row = 0; row < grid.numRows(); ++row) {
            if (row > 0) out << ", ";
            const_iterator first = grid.cells.begin() + row * grid.numCols();
            detail::writeList(out, first, first + grid.numCols());
        }
        return out << '}';
    }
    /// Reads rows in the form that << writes, such as {{1, 2, 3}, {4, 5, 6}}, in place of the grid's own;
    /// {} is a grid of 0 rows and 0 columns. Rows of different lengths, like any other input, fail the
    /// stream, and the grid stays as it was.
    friend std::istream& operator>>(std::istream& in, Grid& grid) {
        Grid read;
        bool done = detail::readList(in, [&read](std::istream& from) {
            int before = read.cells.size();
            auto keep = [&read](T&& element) { read.cells.add(std::move(element)); };
            if (!detail::readElements<T>(from, keep)) return false;
            auto width = detail::toSize(read.cells.size() - before);
            if (read.rows > 0 && width != read.cols) return detail::failed(from);
            read.cols = width;
            ++read.rows;
            return true;
        });
        if (done) grid = std::move(read);
        return in;
    }

private:
    // The element at (row, col); outside the grid, the error of the operation named.
    T& cell(int row, int col, const char* operation);
    const T& cell(int row, int col, const char* operation) const;
    [[noreturn]] void outside(int row, int col, const char* operation) const;
    // The number of elements, rows * cols, after testing the sizes.
    static int elementsFor(int rows, int cols, const char* operation);

    Vector<T> cells;
    std::size_t rows = 0;  // at most INT_MAX, as is cols
    std::size_t cols = 0;
};

/// @}

template <typename T>
Grid<T>::Grid(int rowCount, int colCount, const T& value)
    : cells(elementsFor(rowCount, colCount, "Grid"), value), rows(detail::toSize(rowCount)),
      cols(detail::toSize(colCount)) {}

template <typename T>
Grid<T>::Grid(std::initializer_list<std::initializer_list<T>> list) {
    std::size_t width = list.size() == 0 ? 0 : list.begin()->size();
    for (const std::initializer_list<T>& row : list) {
        if (row.size() != width) {
            error("Grid: every row must have as many columns as the first");
        }
        for (const T& value : row) cells.add(value);
    }
    rows = list.size();
    cols = width;
}

template <typename T>
Grid<T>::Grid(Grid&& other) noexcept : cells(std::move(other.cells)), rows(other.rows), cols(other.cols) {
    other.rows = 0;
    other.cols = 0;
}

template <typename T>
Grid<T>& Grid<T>::operator=(Grid&& other) noexcept {
    if (this != &other) {
        cells = std::move(other.cells);
        rows = other.rows;
        cols = other.cols;
        other.rows = 0;
        other.cols = 0;
    }
    return *this;
}

// The casts fold the two tests of each index into one: a negative index becomes a large unsigned number.
template <typename T>
bool Grid<T>::inBounds(int row, int col) const {
    return static_cast<unsigned>(row) < rows && static_cast<unsigned>(col) < cols;
}

template <typename T>
T& Grid<T>::cell(int row, int col, const char* operation) {
    if (!inBounds(row, col)) outside(row, col, operation);
    return cells.data()[static_cast<std::size_t>(row) * cols + static_cast<std::size_t>(col)];
}

template <typename T>
const T& Grid<T>::cell(int row, int col, const char* operation) const {
    if (!inBounds(row, col)) outside(row, col, operation);
    return cells.data()[static_cast<std::size_t>(row) * cols + static_cast<std::size_t>(col)];
}

template <typename T>
void Grid<T>::outside(int row, int col, const char* operation) const {
    auto counted = [](int n, const char* one, const char* many) { return std::to_string(n) + (n == 1 ? one : many); };
    error(std::string(operation) + ": row " + std::to_string(row) + ", column " + std::to_string(col) +
          " is outside a grid of " + counted(numRows(), " row", " rows") + " and " +
          counted(numCols(), " column", " columns"));
}

template <typename T>
int Grid<T>::elementsFor(int rowCount, int colCount, const char* operation) {
    if (rowCount < 0 || colCount < 0) {
        error(std::string(operation) + ": the numbers of rows and columns must not be negative");
    }
    if (colCount != 0 && rowCount > INT_MAX / colCount) {
        error(std::string(operation) + ": a grid of " + std::to_string(rowCount) + " rows and " +
              std::to_string(colCount) + " columns is too large");
    }
    return rowCount * colCount;
}

template <typename T>
void Grid<T>::resize(int rowCount, int colCount) {
    Vector<T> resized(elementsFor(rowCount, colCount, "resize"), T());
    std::size_t newRows = detail::toSize(rowCount);
    std::size_t newCols = detail::toSize(colCount);
    std::size_t keptRows = rows < newRows ? rows : newRows;
    std::size_t keptCols = cols < newCols ? cols : newCols;
    for (std::size_t row = 0; row < keptRows; ++row) {
        for (std::size_t col = 0; col < keptCols; ++col) {
            resized.data()[row * newCols + col] = std::move(cells.data()[row * cols + col]);
        }
    }
    cells = std::move(resized);
    rows = newRows;
    cols = newCols;
}

template <typename T>
void Grid<T>::fill(const T& value) {
    for (T& element : cells) element = value;
}

template <typename T>
bool Grid<T>::operator==(const Grid& other) const {
    return rows == other.rows && cols == other.cols && cells == other.cells;
}

#endif
