#ifndef KIV_APPS_WORD_LADDER_LADDER_H
#define KIV_APPS_WORD_LADDER_LADDER_H

#include <string>

#include "collections/lexicon.h"
#include "collections/vector.h"

// The shortest ladder from start to end: dictionary words, each differing from the one before it in one
// letter position, beginning with start itself and ending with a word equal to end byte for byte. Letters
// are put in as lower case, and the dictionary and the words already seen are looked up without case, so
// a ladder to an end word with capitals may not exist even when one to its lower-case form does. Among
// several shortest ladders the first one found wins: earlier ladders first, then letter positions from
// left to right, then the letters a to z. The result is empty when no ladder exists.
Vector<std::string> findLadder(const std::string& start, const std::string& end, const Lexicon& dictionary);

// Writes the ladder's words joined by " -> " and a newline. The ladder holds at least one word.
void printLadder(const Vector<std::string>& ladder);

#endif
