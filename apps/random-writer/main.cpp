// random-writer: asks for a source text and a Markov order, then writes random text that imitates the
// source, starting from its most frequent run of that many bytes.
#include <fstream>
#include <iostream>

#include "core/error.h"
#include "core/files.h"
#include "markov.h"

int programMain() {
    std::ifstream source;
    std::string name = promptAndOpenFile(source, "Enter the source text: ");
    int k = readOrder();
    std::cout << "Processing file..." << std::endl;
    MarkovModel model;
    buildModel(source, k, model);
    // A read that failed is not the end of the text: text made from the bytes before it would pass for
    // the file's own.
    if (source.bad()) error("Could not read the source text " + name);
    generateText(k, model);
    return 0;
}
