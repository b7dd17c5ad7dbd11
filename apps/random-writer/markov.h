#ifndef KIV_APPS_RANDOM_WRITER_MARKOV_H
#define KIV_APPS_RANDOM_WRITER_MARKOV_H

#include <istream>
#include <string>

#include "collections/map.h"
#include "collections/vector.h"

// A character-level Markov model of order k: every run of k consecutive bytes of a text (a window), with
// the bytes that followed it, in text order and with repetitions. A byte that followed a window m times is
// listed m times, so a uniform draw from the list follows the text's own frequencies. A window appears
// only if some byte followed it.
using MarkovModel = Map<std::string, Vector<char>>;

// The most text that generateText writes, the starting window included.
constexpr int kMaxGeneratedLength = 2000;

// Asks for an order until the answer is an integer from 1 to 10.
int readOrder();

// Adds every window of k bytes of the stream, with its successor, to the model. A text of at most k
// bytes adds nothing. A read that fails ends the text there and leaves the stream bad, as its own reads do.
void buildModel(std::istream& input, int k, MarkovModel& model);

// The window with the most successors, the first in byte order among equals; "" for an empty model.
// The model is only read: the map hands out its values through operator[], which is why it is not const.
std::string mostFrequentKey(MarkovModel& model);

// Writes up to kMaxGeneratedLength bytes of random text to standard output, starting with the most
// frequent window, then a newline. The text stops early at a window that no byte ever followed.
void generateText(int k, MarkovModel& model);

#endif
