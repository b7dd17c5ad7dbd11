// The text form of the collections: what << writes for each of them, what >> takes and refuses, and that
// reading back what was written gives an equal collection.
#include "collections/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "collections/grid.h"
#include "collections/hashmap.h"
#include "collections/hashset.h"
#include "collections/lexicon.h"
#include "collections/map.h"
#include "collections/priorityqueue.h"
#include "collections/queue.h"
#include "collections/set.h"
#include "collections/stack.h"
#include "collections/vector.h"

namespace {

// Each call gets a new stream whose precision and format flags nobody has touched, and the
// expected strings in these tests depend on that state: 1.0 / 3 comes out with sixteen digits
// instead of a stream's usual six.
template <typename T>
std::string printed(const T& collection) {
    std::ostringstream out;
    out << collection;
    return out.str();
}

// The collection read from text, and whether the read succeeded; a failed read must leave the
// collection as it was, here holding the marker it starts with.
template <typename T>
bool readInto(const std::string& text, T& collection) {
    std::istringstream in(text);
    in >> collection;
    // Only fail() counts, because meeting the end of the text may set eofbit on a good read.
    // Leftover characters go unnoticed here, so "{}}" counts as a successful read.
    return !in.fail();
}

// T must be default constructible, since the read starts from an empty collection. The expectation
// is not fatal: after a failed read the caller still gets a collection back, and its own
// comparison then fails too.
template <typename T>
T roundTrip(const T& collection) {
    T read;
    EXPECT_TRUE(readInto(printed(collection), read)) << printed(collection);
    return read;
}

}  // namespace

TEST(Text, EveryCollectionPrintsInBracesWithStringsAndCharactersQuoted) {
    Stack<int> stack;
    stack.push(1);
    stack.push(2);
    Queue<std::string> queue;
    queue.enqueue("front");
    queue.enqueue("back");
    // Enqueued with priorities 3, 1 and 2.5 but expected in the order 1, 2.5, 3, each written as
    // priority, colon, value.
    PriorityQueue<std::string> tasks;
    tasks.enqueue("wash up", 3);
    tasks.enqueue("fire!", 1);
    tasks.enqueue("post", 2.5);
    Lexicon lexicon;
    lexicon.add("at");
    // The capital is deliberate input: the expected text is {"a", "at"}, so a lexicon holds its
    // words in lower case and prints them sorted.
    lexicon.add("A");
    struct Case {
        std::string printed;
        std::string expected;
    };
    // Two shapes without elements stay distinct: Grid<int>(2, 0) prints two empty rows, while
    // Grid<int>() prints {}. Negative zero keeps its sign. The maps and sets are given their
    // elements out of order, so their rows also pin the printing order, the HashSet's included.
    const Case cases[] = {
        {printed(Vector<int>{1, 2, 3}), "{1, 2, 3}"},
        {printed(Vector<int>()), "{}"},
        {printed(Vector<std::string>{"a", "", "say \"hi\"\n"}), R"({"a", "", "say \"hi\"\n"})"},
        {printed(Vector<char>{'x', '\'', '\\'}), R"({'x', '\'', '\\'})"},
        {printed(Vector<bool>{true, false}), "{true, false}"},
        {printed(Vector<double>{0.1, 2.5, 1.0 / 3, -0.0, 1e300}), "{0.1, 2.5, 0.3333333333333333, -0, 1e+300}"},
        {printed(Vector<Vector<int>>{{1, 2}, {}, {3}}), "{{1, 2}, {}, {3}}"},
        {printed(Grid<int>{{1, 2, 3}, {4, 5, 6}}), "{{1, 2, 3}, {4, 5, 6}}"},
        {printed(Grid<int>(2, 0)), "{{}, {}}"},
        {printed(Grid<int>()), "{}"},
        {printed(stack), "{1, 2}"},
        {printed(queue), R"({"front", "back"})"},
        {printed(tasks), R"({1:"fire!", 2.5:"post", 3:"wash up"})"},
        {printed(Map<std::string, int>{{"b", 2}, {"a", 1}}), R"({"a":1, "b":2})"},
        {printed(Map<int, Vector<char>>{{2, {'x'}}, {-1, {}}}), "{-1:{}, 2:{'x'}}"},
        {printed(HashMap<std::string, bool>{{"yes", true}}), R"({"yes":true})"},
        {printed(Set<std::string>{"pear", "apple"}), R"({"apple", "pear"})"},
        {printed(HashSet<int>{3, 1, 2}), "{1, 2, 3}"},
        {printed(lexicon), R"({"a", "at"})"},
        {printed(Map<std::string, Set<int>>{{"odd", {3, 1}}, {"none", {}}}), R"({"none":{}, "odd":{1, 3}})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.printed, c.expected);
}

TEST(Text, StringsEscapeTheQuoteTheBackslashAndControlBytesAndKeepOtherBytes) {
    struct Case {
        std::string text;
        std::string written;
    };
    // The string with a zero byte needs its length of 8 spelled out, since construction from a
    // plain literal would stop at "nul". Control bytes without a short escape take \x and two hex
    // digits, while the bytes of the accented letter, above 0x7f, pass through unchanged.
    const Case cases[] = {
        {"plain", R"("plain")"},
        {"tab\there\r\n", R"("tab\there\r\n")"},
        {std::string("nul\0byte", 8), R"("nul\x00byte")"},
        {"\x1f\x7f", R"("\x1f\x7f")"},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"it's", R"("it's")"},
        {"back\\slash \"quoted\"", R"("back\\slash \"quoted\"")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printed(Vector<std::string>{c.text}), "{" + c.written + "}");
        Vector<std::string> read;
        // The expected spelling is read back too, so each row fixes both directions: a change to
        // the escapes in << has to be matched in >>.
        ASSERT_TRUE(readInto("{" + c.written + "}", read)) << c.written;
        EXPECT_EQ(read, (Vector<std::string>{c.text}));
    }
    // Each form escapes its own delimiter only: a double quote stands bare inside single quotes,
    // as the apostrophe in "it's" does inside double quotes.
    EXPECT_EQ(printed(Vector<char>{'"', '\n', '\x01'}), R"({'"', '\n', '\x01'})");
}

TEST(Text, NumbersFollowTheStreamsOwnFormatWhenItWasGivenOne) {
    std::ostringstream out;
    // Manipulators set before the collection reach its elements, and fixed with two digits turns
    // 1.5 into 1.50. They stay set on the stream, so hex then applies to the second vector and 255
    // becomes ff.
    out << std::fixed << std::setprecision(2) << Vector<double>{1.5, 2} << ' ' << std::hex << Vector<int>{255};
    EXPECT_EQ(out.str(), "{1.50, 2.00} {ff}");
    std::ostringstream precise;
    // Without fixed, the precision counts significant digits, so 3 gives 3.14.
    precise << std::setprecision(3) << Vector<double>{3.14159};
    EXPECT_EQ(precise.str(), "{3.14}");
    // A float is written with the digits a float needs. Widened to double first, 0.1f would show
    // as 0.10000000149011612.
    EXPECT_EQ(printed(Vector<float>{0.1f}), "{0.1}");
    EXPECT_EQ(printed(Vector<double>{INFINITY, -INFINITY}), "{inf, -inf}");
}

TEST(Text, ReadingTakesWhitespaceAnywhereBetweenTheParts) {
    // The 99 shows that a read replaces the contents; appending would give {99, 1, 2, 3}.
    Vector<int> v = {99};
    ASSERT_TRUE(readInto(" \n{ 1 ,2,\t3 } ", v));
    // The parentheses around the braced list are needed because the macro would otherwise split
    // its arguments at the commas.
    EXPECT_EQ(v, (Vector<int>{1, 2, 3}));
    Map<std::string, Vector<int>> m;
    ASSERT_TRUE(readInto(R"({ "a" : { 1 } , "b":{} })", m));
    EXPECT_EQ(m, (Map<std::string, Vector<int>>{{"a", {1}}, {"b", {}}}));
    Grid<char> g;
    ASSERT_TRUE(readInto("{{'a','b'},{'c','d'}}", g));
    EXPECT_EQ(g, (Grid<char>{{'a', 'b'}, {'c', 'd'}}));
    // A repeated element is no error when reading a set: the second true simply adds nothing.
    Set<bool> flags;
    ASSERT_TRUE(readInto("{ true, false, true }", flags));
    EXPECT_EQ(flags, (Set<bool>{false, true}));

    // Two collections one after the other, and the rest of the line after them.
    std::istringstream in("{1, 2} {3}  rest");
    // Chained reads work only if each one stops right after its closing brace. Taking one more
    // character than the space would cost the second read its opening brace.
    Vector<int> first;
    Vector<int> second;
    std::string rest;
    in >> first >> second >> rest;
    EXPECT_EQ(first, (Vector<int>{1, 2}));
    EXPECT_EQ(second, (Vector<int>{3}));
    EXPECT_EQ(rest, "rest");
}

TEST(Text, AReadOfAnythingElseFailsTheStreamAndLeavesTheCollectionAsItWas) {
    // The number 2147483648 is one more than INT_MAX, so an overflowing element must fail the read
    // instead of being wrapped or clamped. In {1.5} a valid int is followed by something that is
    // neither a comma nor a brace.
    const char* badVectors[] = {
        "",
        "   ",
        "1, 2",
        "{",
        "{1",
        "{1,",
        "{1,}",
        "{,1}",
        "{1 2}",
        "{1;2}",
        "[1, 2]",
        "{\"1\"}",
        "{2147483648}",
        "{1.5}",
        "{-}",
        "{}}" /* reads {} and leaves the rest */,
    };
    for (const char* text : badVectors) {
        // No input contains 42, so a partly read list such as "{1," would show if its elements
        // were stored before the closing brace was seen.
        Vector<int> v = {42};
        bool ok = readInto(text, v);
        // Compared as a std::string because == on two char pointers would compare addresses.
        if (std::string(text) == "{}}") {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(v.isEmpty());
            continue;
        }
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(v, (Vector<int>{42})) << text;
    }
    // The escape \x needs exactly two hex digits: \x4 has one before the quote, and \xg0 starts
    // with a character that is not one. The last text stops straight after a backslash, leaving an
    // escape without its second character.
    const char* badStrings[] = {
        R"({"unclosed})", R"({"bad escape \q"})", R"({"\x4"})",   R"({"\xg0"})",
        R"({unquoted})",  R"({'single'})",        R"({"a" "b"})", "{\"ends in a backslash\\",
    };
    for (const char* text : badStrings) {
        Vector<std::string> v = {"kept"};
        EXPECT_FALSE(readInto(text, v)) << text;
        EXPECT_EQ(v, (Vector<std::string>{"kept"})) << text;
    }
    // A character needs single quotes around exactly one character, so none, two, double quotes
    // and no quotes are refused.
    const char* badOthers[] = {"{''}", "{'ab'}", "{\"a\"}", "{x}"};
    for (const char* text : badOthers) {
        Vector<char> v = {'k'};
        EXPECT_FALSE(readInto(text, v)) << text;
        EXPECT_EQ(v, (Vector<char>{'k'})) << text;
    }
    // The text truest begins with a valid word, so the reader must also check that the word ends
    // there.
    const char* badBools[] = {"{tru}", "{True}", "{1}", "{truest}"};
    for (const char* text : badBools) {
        Vector<bool> v = {true};
        EXPECT_FALSE(readInto(text, v)) << text;
    }
    // Both kinds of map get the same texts and must refuse the same ones. A key needs exactly one
    // colon and then a value, and a trailing comma is an error as in a list.
    const char* badMaps[] = {R"({"a"})", R"({"a":})", R"({"a" 1})", R"({:1})", R"({"a":1,})", R"({"a"::1})"};
    for (const char* text : badMaps) {
        Map<std::string, int> m = {{"kept", 1}};
        HashMap<std::string, int> h = {{"kept", 1}};
        EXPECT_FALSE(readInto(text, m)) << text;
        EXPECT_FALSE(readInto(text, h)) << text;
        EXPECT_EQ(m.keys(), (Vector<std::string>{"kept"})) << text;
        EXPECT_EQ(h.keys(), (Vector<std::string>{"kept"})) << text;
    }
    // Rows must have equal lengths and each must be a braced list; the last text closes its row
    // but not the grid.
    const char* badGrids[] = {"{{1, 2}, {3}}", "{{1}, 2}", "{1, 2}", "{{1}"};
    for (const char* text : badGrids) {
        Grid<int> g = {{7}};
        EXPECT_FALSE(readInto(text, g)) << text;
        EXPECT_EQ(g, (Grid<int>{{7}})) << text;
    }
    // NaN and numbers too large for a double are refused, although a written infinity can be read
    // back. In {1e} and {0x} a prefix of the text is a number, which is not enough.
    const char* badReals[] = {"{nan}", "{-nan}", "{1e999}", "{-1e999}", "{1.5.5}",
                              "{e5}",  "{1e}",   "{0x}",    "{--1}",    "{}1"};
    for (const char* text : badReals) {
        Vector<double> v = {0.5};
        bool ok = readInto(text, v);
        if (std::string(text) == "{}1") {
            EXPECT_TRUE(ok && v.isEmpty());
            continue;
        }
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(v, (Vector<double>{0.5})) << text;
    }
    PriorityQueue<std::string> q;
    // The priority comes before the colon, so a quoted string in that place is refused.
    EXPECT_FALSE(readInto(R"({"a":1})", q));
    EXPECT_FALSE(readInto(R"({nan:"a"})", q)) << "a NaN priority is refused, not raised";
    EXPECT_TRUE(q.isEmpty());
}

TEST(Text, ReadingBackWhatWasWrittenGivesAnEqualCollection) {
    Vector<std::string> strings = {"", "\"", "\\", std::string("\0\x01\xff", 3), "line\nbreak", "caf\xc3\xa9"};
    EXPECT_EQ(roundTrip(strings), strings);
    // Covers the extremes of double: 5e-324 is the smallest positive value, 1.7976931348623157e308
    // the largest finite one, and 1e-310 is subnormal, a range where some parsers report
    // underflow.
    Vector<double> reals = {0.1,    -2.5e-300, 1.0 / 3,  123456789.125, -0.0, 5e-324, 1.7976931348623157e308,
                            1e-310, INFINITY,  -INFINITY};
    EXPECT_EQ(roundTrip(reals), reals);
    Vector<float> floats = {0.1f, 1e-40f, 3.4028235e38f};
    EXPECT_EQ(roundTrip(floats), floats);
    Vector<double> spelled;
    // Reading accepts more spellings than the printed form uses: a plus sign, a missing digit on
    // either side of the point, hexadecimal (0x10 is 16) and the long word for infinity.
    ASSERT_TRUE(readInto("{+1.5, .5, 2., 1E3, 0x10, infinity}", spelled));
    EXPECT_EQ(spelled, (Vector<double>{1.5, 0.5, 2, 1000, 16, INFINITY}));
    // INT_MIN has a magnitude one above INT_MAX, so reading its digits as a positive int and
    // negating afterwards would overflow.
    Vector<int> ints = {INT_MIN, -1, 0, INT_MAX};
    EXPECT_EQ(roundTrip(ints), ints);
    Vector<Vector<char>> nested = {{'a', '\n'}, {}, {'\'', '"'}};
    EXPECT_EQ(roundTrip(nested), nested);
    Grid<bool> grid = {{true, false, false}, {false, false, true}};
    EXPECT_EQ(roundTrip(grid), grid);
    // There are no elements to compare here, only the shape: three empty rows must come back as
    // three.
    EXPECT_EQ(roundTrip(Grid<int>(3, 0)), Grid<int>(3, 0));
    Map<std::string, Vector<int>> map = {{"x", {1, 2}}, {"", {}}, {"\t", {-3}}};
    EXPECT_EQ(roundTrip(map), map);
    HashMap<int, std::string> hashMap = {{7, "seven"}, {-7, "minus seven"}, {700, ""}};
    EXPECT_EQ(roundTrip(hashMap), hashMap);
    Set<std::string> set = {"b", "a", "\x7f"};
    EXPECT_EQ(roundTrip(set), set);
    HashSet<char> hashSet = {'a', 'z', '\0'};
    EXPECT_EQ(roundTrip(hashSet), hashSet);
    Stack<Vector<bool>> stack;
    stack.push({true});
    stack.push({});
    EXPECT_EQ(roundTrip(stack), stack);
    Queue<double> queue;
    // Most of these quotients, such as 1 / 7.0, have no short decimal form, so equality needs
    // enough digits to be written.
    for (int i = 0; i < 25; ++i) queue.enqueue(i / 7.0);
    EXPECT_EQ(roundTrip(queue), queue);
    PriorityQueue<std::string> tasks;
    tasks.enqueue("b", 1);
    // Added after "b" with the same priority, so sorting ties by value or reversing them on the
    // way back would swap the two.
    tasks.enqueue("a", 1);
    tasks.enqueue("c", -0.5);
    EXPECT_EQ(roundTrip(tasks), tasks) << "ties keep their order";
}
