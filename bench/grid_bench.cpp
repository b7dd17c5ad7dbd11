// Grid against a std::vector indexed by row * columns + column, on the same positions: reads and writes
// at random places (each a get or set with both indices tested, beside the unchecked std::vector index),
// and a generation of the Game of Life, which reads the eight neighbours of every cell and writes it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "collections/grid.h"
#include "workload.h"

namespace {

// A grid of n × n ints as a flat std::vector, the way one is written without a Grid.
class FlatGrid {
public:
    FlatGrid(int rows, int cols)
        : columns(cols), cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {}
    int get(int row, int col) const { return cells[index(row, col)]; }
    void set(int row, int col, int value) { cells[index(row, col)] = value; }

private:
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col);
    }
    int columns;
    std::vector<int> cells;
};

struct Place {
    int row;
    int col;
};

std::vector<Place> randomPlaces(int n, int count) {
    bench::Lcg random(2026);
    std::vector<Place> places(static_cast<std::size_t>(count));
    for (Place& p : places) {
        p.row = static_cast<int>(random.below(static_cast<std::uint32_t>(n)));
        p.col = static_cast<int>(random.below(static_cast<std::uint32_t>(n)));
    }
    return places;
}

constexpr int placesPerRun = 1 << 20;

template <typename G>
void getRandom(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    G grid(n, n);
    std::vector<Place> places = randomPlaces(n, placesPerRun);
    for (const Place& p : places) grid.set(p.row, p.col, p.row ^ p.col);
    for (auto _ : state) {
        long long sum = 0;
        for (const Place& p : places) sum += grid.get(p.row, p.col);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * placesPerRun);
}

template <typename G>
void setRandom(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    G grid(n, n);
    std::vector<Place> places = randomPlaces(n, placesPerRun);
    for (auto _ : state) {
        int i = 0;
        for (const Place& p : places) grid.set(p.row, p.col, ++i);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(grid);
    state.SetItemsProcessed(state.iterations() * placesPerRun);
}

// One generation on an n × n board whose border cells stay dead, from a random start.
template <typename G>
void lifeGeneration(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    G board(n, n);
    G next(n, n);
    bench::Lcg random(7);
    for (int row = 1; row < n - 1; ++row) {
        for (int col = 1; col < n - 1; ++col) board.set(row, col, random.below(3) == 0 ? 1 : 0);
    }
    for (auto _ : state) {
        for (int row = 1; row < n - 1; ++row) {
            for (int col = 1; col < n - 1; ++col) {
                int neighbours = board.get(row - 1, col - 1) + board.get(row - 1, col) + board.get(row - 1, col + 1) +
                                 board.get(row, col - 1) + board.get(row, col + 1) + board.get(row + 1, col - 1) +
                                 board.get(row + 1, col) + board.get(row + 1, col + 1);
                next.set(row, col, neighbours == 3 || (neighbours == 2 && board.get(row, col) == 1) ? 1 : 0);
            }
        }
        std::swap(board, next);
    }
    benchmark::DoNotOptimize(board);
    state.SetItemsProcessed(state.iterations() * (n - 2) * (n - 2));
}

}  // namespace

BENCHMARK(getRandom<Grid<int>>)->Name("Grid get random/kiv")->Arg(100)->Arg(1000);
BENCHMARK(getRandom<FlatGrid>)->Name("Grid get random/std")->Arg(100)->Arg(1000);
BENCHMARK(setRandom<Grid<int>>)->Name("Grid set random/kiv")->Arg(100)->Arg(1000);
BENCHMARK(setRandom<FlatGrid>)->Name("Grid set random/std")->Arg(100)->Arg(1000);
BENCHMARK(lifeGeneration<Grid<int>>)->Name("Grid life generation/kiv")->Arg(500);
BENCHMARK(lifeGeneration<FlatGrid>)->Name("Grid life generation/std")->Arg(500);
