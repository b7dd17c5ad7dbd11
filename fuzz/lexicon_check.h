#ifndef KIV_FUZZ_LEXICON_CHECK_H
#define KIV_FUZZ_LEXICON_CHECK_H

#include <string>

// Loads the bytes as a lexicon file and checks what was loaded: the iterator yields as many words as
// size() says when that is small enough to walk, and, unless a run of the graph holds a letter twice,
// distinct words that the lexicon contains along with their prefixes; a copy holds the same. A rejected file must leave the lexicon empty, and a binary
// file goes only into an empty lexicon. Returns whether the file loaded.
bool loadAndCheckLexicon(const std::string& contents);

#endif
