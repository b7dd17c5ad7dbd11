// random-writer: asks for a source text and a Markov order, then writes random text that imitates the
// source, starting from its most frequent run of that many bytes.
#include <fstream>
#include <iostream>

#include "core/error.h"
#include "core/files.h"
#include "markov.h"

int programMain() {
    std::ifstream source;
    promptAndOpenFile(source, "Enter the source text: ");
    int k = readOrder();
    std::cout << "Processing file..." << std::endl;
    MarkovModel model;
    buildModel(source, k, model);
    generateText(k, model);
    return 0;
}
