// PriorityQueue: dequeue takes the value with the smallest priority first, whatever order they came
// in.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    PriorityQueue<std::string> jobs;
    jobs.enqueue("water the plants", 3);
    jobs.enqueue("put out the fire", 1);
    jobs.enqueue("answer the post", 2);

    while (!jobs.isEmpty()) {
        double priority = jobs.peekPriority();
        std::cout << "Next, of priority " << priority << ": " << jobs.dequeue() << std::endl;
    }
    return 0;
}
