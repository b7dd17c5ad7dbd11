// Queue: first come, first served; dequeue takes the value that has waited longest.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Queue<std::string> line;
    line.enqueue("Ada");
    line.enqueue("Alan");
    line.enqueue("Grace");
    std::cout << line.size() << " people wait; " << line.peek() << " is first." << std::endl;

    while (!line.isEmpty()) {
        std::cout << "Serving " << line.dequeue() << std::endl;
    }
    return 0;
}
