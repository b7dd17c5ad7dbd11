// The collections' >> over any bytes, into a few collection types: a read either fails the stream and
// leaves the collection as it was, or gives a collection that << writes and >> reads back as an equal one.
// The first byte chooses the type; the rest is the text.
#include <sstream>
#include <string>

#include "collections/grid.h"
#include "collections/hashmap.h"
#include "collections/hashset.h"
#include "collections/map.h"
#include "collections/priorityqueue.h"
#include "collections/queue.h"
#include "collections/set.h"
#include "collections/stack.h"
#include "collections/vector.h"
#include "fuzz_support.h"

namespace {

template <typename T>
void readWriteAndReadBack(const std::string& text, const T& marker) {
    T read = marker;
    std::istringstream in(text);
    in >> read;
    if (in.fail()) {
        fuzz::check(read == marker, "a failed read leaves the collection as it was", text);
        return;
    }
    std::ostringstream out;
    out << read;
    T again = marker;
    std::istringstream back(out.str());
    back >> again;
    fuzz::check(!back.fail(), "what << wrote reads back", out.str());
    fuzz::check(again == read, "what << wrote reads back as an equal collection", out.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string text = fuzz::bytes(data + 1, size - 1);
    switch (data[0] % 8) {
    case 0: readWriteAndReadBack(text, Vector<int>{-1}); break;
    case 1: readWriteAndReadBack(text, Vector<std::string>{"marker"}); break;
    case 2: readWriteAndReadBack(text, Map<std::string, Vector<double>>{{"marker", {0.5}}}); break;
    case 3: readWriteAndReadBack(text, Grid<char>{{'m'}}); break;
    case 4: readWriteAndReadBack(text, HashMap<int, Set<bool>>{{7, {true}}}); break;
    case 5: {
        PriorityQueue<std::string> marker;
        marker.enqueue("marker", 1);
        readWriteAndReadBack(text, marker);
        break;
    }
    case 6: {
        Stack<Vector<char>> marker;
        marker.push({'m'});
        readWriteAndReadBack(text, marker);
        break;
    }
    default: {
        Queue<HashSet<long long>> marker;
        marker.enqueue({1});
        readWriteAndReadBack(text, marker);
        break;
    }
    }
    return 0;
}
