// Grid: a table of rows and columns, in which grid[row][col] reads or changes one cell.
#include <iomanip>
#include <iostream>

#include "kiv.h"

int programMain() {
    Grid<int> table(3, 5);  // 3 rows of 5 columns, every cell 0
    for (int row = 0; row < table.numRows(); row++) {
        for (int col = 0; col < table.numCols(); col++) {
            table[row][col] = (row + 1) * (col + 1);
        }
    }

    for (int row = 0; row < table.numRows(); row++) {
        for (int col = 0; col < table.numCols(); col++) {
            std::cout << std::setw(4) << table[row][col];
        }
        std::cout << std::endl;
    }
    if (!table.inBounds(3, 0)) {
        std::cout << "There is no row 3: the last row is " << table.numRows() - 1 << std::endl;
    }
    return 0;
}
