// TokenScanner: cuts a text into its words, numbers and operators, one token at a time.
#include <iostream>

#include "kiv.h"

int programMain() {
    TokenScanner scanner("price = 2.5 * (count + 10)");
    scanner.skipWhitespace();
    scanner.readNumbers();

    while (scanner.hasMoreTokens()) {
        std::string token = scanner.nextToken();
        if (scanner.classifyToken(token) == NUMBER) {
            std::cout << "number   " << token << std::endl;
        } else if (scanner.classifyToken(token) == WORD) {
            std::cout << "word     " << token << std::endl;
        } else {
            std::cout << "operator " << token << std::endl;
        }
    }
    return 0;
}
