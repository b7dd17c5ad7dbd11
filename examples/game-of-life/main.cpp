// game-of-life: Conway's Game of Life. Ten times a second every cell of the board lives or dies by how
// many of its eight neighbours are alive: a live cell with two or three live neighbours stays alive, a
// dead cell with exactly three comes to life, and every other cell is dead in the next generation. Click a
// cell to bring it to life or to kill it; closing the window ends the program.
//
// The board is a Grid<bool>: board[row][col] is true for a live cell. The next generation is worked out
// in a second grid, since every cell must be judged by the board as it was, and then takes the board's
// place. inBounds tells whether a neighbour lies on the board at all: beyond the edges every cell is dead.
#include <string>

#include "kiv.h"

const int ROWS = 30;
const int COLUMNS = 40;
const double CELL_SIZE = 15;
const double TICK_MILLISECONDS = 100;

// Brings to life the cells marked # in the pattern, its top left corner at (top, left).
void bringToLife(Grid<bool>& board, int top, int left, const Vector<std::string>& pattern) {
    for (int row = 0; row < pattern.size(); row++) {
        for (int col = 0; col < int(pattern[row].size()); col++) {
            if (pattern[row][col] == '#') {
                board[top + row][left + col] = true;
            }
        }
    }
}

int liveNeighbours(const Grid<bool>& board, int row, int col) {
    int count = 0;
    for (int r = row - 1; r <= row + 1; r++) {
        for (int c = col - 1; c <= col + 1; c++) {
            if ((r != row || c != col) && board.inBounds(r, c) && board[r][c]) {
                count++;
            }
        }
    }
    return count;
}

Grid<bool> nextGeneration(const Grid<bool>& board) {
    Grid<bool> next(board.numRows(), board.numCols());
    for (int row = 0; row < board.numRows(); row++) {
        for (int col = 0; col < board.numCols(); col++) {
            int neighbours = liveNeighbours(board, row, col);
            next[row][col] = neighbours == 3 || (neighbours == 2 && board[row][col]);
        }
    }
    return next;
}

// Paints the live cells as squares with a little space between them, on a window cleared first.
void drawBoard(GWindow& gw, const Grid<bool>& board) {
    gw.clear();
    for (int row = 0; row < board.numRows(); row++) {
        for (int col = 0; col < board.numCols(); col++) {
            if (board[row][col]) {
                gw.fillRect(col * CELL_SIZE + 1, row * CELL_SIZE + 1, CELL_SIZE - 3, CELL_SIZE - 3);
            }
        }
    }
}

int programMain() {
    GWindow gw(COLUMNS * CELL_SIZE, ROWS * CELL_SIZE);
    gw.setTitle("Game of Life: click a cell to change it");
    gw.setColor("BLUE");

    Grid<bool> board(ROWS, COLUMNS, false);
    // A glider, which crawls down to the right, and an R-pentomino, whose five cells grow for a long time.
    bringToLife(board, 1, 1, {".#.", "..#", "###"});
    bringToLife(board, 13, 20, {".##", "##.", ".#."});
    drawBoard(gw, board);

    GTimer timer(TICK_MILLISECONDS);
    timer.start();
    while (true) {
        GEvent e = waitForEvent(TIMER_EVENT + MOUSE_EVENT + WINDOW_EVENT);
        if (e.getEventType() == TIMER_TICKED) {
            board = nextGeneration(board);
            drawBoard(gw, board);
        } else if (e.getEventType() == MOUSE_CLICKED) {
            GMouseEvent click = e;
            int row = int(click.getY() / CELL_SIZE);
            int col = int(click.getX() / CELL_SIZE);
            if (board.inBounds(row, col)) {
                board[row][col] = !board[row][col];
                drawBoard(gw, board);
            }
        } else if (e.getEventType() == WINDOW_CLOSED) {
            break;
        }
    }
    return 0;
}
