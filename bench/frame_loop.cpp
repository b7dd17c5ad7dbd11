// bench-frame-loop: a frame loop that moves many balls every frame, for the benchmarks. BENCH_OBJECTS
// balls (1,000 unless set) bounce around a window of 400 by 300 from places and in directions of chance,
// the same in every run. BENCH_RATE sets the frame rate (1,000 unless set: as fast as the frames can be
// shown); BENCH_FRAMES the frames timed (300 unless set), after 60 that warm the back end up. The program
// then writes on standard error "frames 300 seconds 2.71" and ends; BENCH_FRAMES=0 shows frames until its
// window is closed.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "kiv.h"

namespace {

const double WIDTH = 400;
const double HEIGHT = 300;
const double SIZE = 16;

struct Ball {
    std::unique_ptr<GOval> oval;
    double dx;
    double dy;
};

int setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text == nullptr ? otherwise : std::atoi(text);
}

void step(Ball& ball) {
    GOval& oval = *ball.oval;
    if (oval.getX() + ball.dx < 0 || oval.getX() + SIZE + ball.dx > WIDTH) ball.dx = -ball.dx;
    if (oval.getY() + ball.dy < 0 || oval.getY() + SIZE + ball.dy > HEIGHT) ball.dy = -ball.dy;
    oval.move(ball.dx, ball.dy);
}

}  // namespace

int programMain() {
    GWindow gw(WIDTH, HEIGHT);
    gw.setTitle("Frame loop");
    seedRandom(1);
    std::vector<Ball> balls;
    for (int i = setting("BENCH_OBJECTS", 1000); i > 0; i--) {
        Ball ball{std::make_unique<GOval>(randomReal(0, WIDTH - SIZE), randomReal(0, HEIGHT - SIZE), SIZE, SIZE),
                  randomReal(-3, 3), randomReal(-3, 3)};
        ball.oval->setFilled(true);
        ball.oval->setFillColor(randomColor());
        gw.add(ball.oval.get());
        balls.push_back(std::move(ball));
    }
    gw.setFrameRate(setting("BENCH_RATE", 1000));
    int timed = setting("BENCH_FRAMES", 300);
    std::chrono::steady_clock::time_point start;
    for (int frame = -60; timed == 0 || frame < timed; frame++) {
        if (frame == 0) {
            start = std::chrono::steady_clock::now();
        }
        for (Ball& ball : balls) {
            step(ball);
        }
        gw.nextFrame();
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cerr << "frames " << timed << " seconds " << took.count() << std::endl;
    for (Ball& ball : balls) {
        gw.remove(ball.oval.get());
    }
    gw.close();
    return 0;
}
