// clock: a clock face whose three hands show the time of day, moved on by a timer that ticks once a
// second. Closing the window ends the program.
//
// A GTimer makes the back end send a timer event every so many milliseconds once it is started;
// waitForEvent(TIMER_EVENT) waits for the next one. Each hand is a GLine from the centre whose end point is
// worked out with cosDeg and sinDeg. Angles are in degrees and grow counter-clockwise from 3 o'clock, and y
// grows downwards, so the end point is the centre plus (cos, minus sin) times the hand's length.
#include <ctime>

#include "kiv.h"

const double SIZE = 300;
const double CENTRE = SIZE / 2;

// Points the hand at a fraction of the way round the face, 0 being 12 o'clock.
void pointHand(GLine& hand, double length, double fraction) {
    double angle = 90 - 360 * fraction;
    hand.setEndPoint(CENTRE + length * cosDeg(angle), CENTRE - length * sinDeg(angle));
}

// Sets the hands to the time now on this computer.
void showTime(GLine& hours, GLine& minutes, GLine& seconds) {
    std::time_t now = std::time(nullptr);
    std::tm* local = std::localtime(&now);
    pointHand(seconds, 120, local->tm_sec / 60.0);
    pointHand(minutes, 110, (local->tm_min + local->tm_sec / 60.0) / 60.0);
    pointHand(hours, 70, (local->tm_hour % 12 + local->tm_min / 60.0) / 12.0);
}

int programMain() {
    GWindow gw(SIZE, SIZE);
    gw.setTitle("Clock");
    GOval face(10, 10, SIZE - 20, SIZE - 20);
    face.setFilled(true);
    face.setFillColor("#FFF8DC");
    face.setLineWidth(4);
    gw.add(&face);

    GLine hours(CENTRE, CENTRE, CENTRE, CENTRE);
    hours.setLineWidth(8);
    GLine minutes(CENTRE, CENTRE, CENTRE, CENTRE);
    minutes.setLineWidth(5);
    GLine seconds(CENTRE, CENTRE, CENTRE, CENTRE);
    seconds.setColor("RED");
    gw.add(&hours);
    gw.add(&minutes);
    gw.add(&seconds);
    showTime(hours, minutes, seconds);

    GTimer timer(1000);
    timer.start();
    while (true) {
        waitForEvent(TIMER_EVENT);
        showTime(hours, minutes, seconds);
    }
}
