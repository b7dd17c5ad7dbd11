#include "lexicon_check.h"

#include <set>
#include <vector>

#include "collections/lexicon.h"
#include "fuzz_support.h"

template <typename C>
struct ContainerInspector;

template <>
struct ContainerInspector<Lexicon> {
    // Whether some run of the graph holds a letter twice. Lookups take the first edge with a letter, so
    // the words below a later one are spelled by the graph, counted and yielded by the iterator (perhaps
    // twice) but never found: such a graph cannot be checked word by word.
    static bool shadowsWords(const Lexicon& lexicon) {
        if (!lexicon.edges) return false;
        std::vector<int> starts{static_cast<int>(lexicon.root - lexicon.edges.get())};
        for (int i = 0; i < lexicon.edgeCount; i++) {
            if (lexicon.edges[i].childIndex() != 0) starts.push_back(lexicon.edges[i].childIndex());
        }
        for (int start : starts) {
            unsigned seen = 0;
            for (int i = start; i < lexicon.edgeCount; i++) {
                unsigned bit = 1u << lexicon.edges[i].letter();
                if (seen & bit) return true;
                seen |= bit;
                if (lexicon.edges[i].lastInRun()) break;
            }
        }
        return false;
    }
};

namespace {

// A graph of a few hundred bytes can spell billions of words; walking more than this many would make
// the target slow without reaching new code.
constexpr int wordsToWalk = 2000;

void checkWords(const Lexicon& lexicon) {
    bool findable = !ContainerInspector<Lexicon>::shadowsWords(lexicon);
    std::set<std::string> seen;
    int walked = 0;
    for (auto it = lexicon.begin(); it != lexicon.end() && walked < wordsToWalk; ++it, ++walked) {
        std::string word = *it;
        if (!findable) continue;
        fuzz::check(seen.insert(word).second, "the iterator yields each word once", word);
        fuzz::check(lexicon.contains(word), "the lexicon contains every word it yields", word);
        for (std::string::size_type length = 0; length <= word.size(); length += 3) {
            fuzz::check(lexicon.containsPrefix(word.substr(0, length)), "every prefix of a word is a prefix");
        }
    }
    if (walked < wordsToWalk) fuzz::check(walked == lexicon.size(), "the iterator yields size() words");
    fuzz::check(lexicon.size() >= walked, "size() counts every word yielded");
    fuzz::check(lexicon.isEmpty() == (lexicon.size() == 0), "isEmpty agrees with size");
}

}  // namespace

bool loadAndCheckLexicon(const std::string& contents) {
    std::string path = fuzz::writeScratchFile("lexicon", contents);
    Lexicon lexicon;
    std::string message;
    if (!fuzz::accepted([&] { lexicon.loadFromFile(path); }, message)) {
        fuzz::check(message == "Improperly formed lexicon file " + path, "a bad file is called improperly formed");
        fuzz::check(lexicon.isEmpty(), "a rejected file leaves the lexicon as it was");
        return false;
    }
    checkWords(lexicon);

    Lexicon copy(lexicon);
    fuzz::check(copy.size() == lexicon.size(), "a copy holds as many words");
    copy.add("zyzzyva");
    fuzz::check(copy.contains("ZyZZyva"), "words can be added to a loaded lexicon");
    checkWords(copy);

    if (contents.compare(0, 4, "DAWG") == 0) {
        Lexicon filled;
        filled.add("word");
        fuzz::check(!fuzz::accepted([&] { filled.loadFromFile(path); }), "a binary file needs an empty lexicon");
    }
    return true;
}
