// file-reader: asks for the name of a text file until one opens, then prints the file with its lines
// numbered, and which line is the longest. Try it on its own source: from build/bin, give it
// ../../examples/file-reader/main.cpp.
//
// promptAndOpenFile keeps asking until the name you type opens; readAllLines puts every line of the file
// into a Vector.
#include <fstream>
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    std::ifstream file;
    std::string name = promptAndOpenFile(file, "Which file shall I read? ");
    Vector<std::string> lines;
    readAllLines(file, lines);

    int longest = 0;
    for (int i = 0; i < lines.size(); i++) {
        std::cout << i + 1 << ": " << lines[i] << std::endl;
        if (lines[i].size() > lines[longest].size()) {
            longest = i;
        }
    }
    std::cout << name << " has " << lines.size() << " lines." << std::endl;
    if (!lines.isEmpty()) {
        std::cout << "The longest is line " << longest + 1 << "." << std::endl;
    }
    return 0;
}
