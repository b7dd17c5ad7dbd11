// Timers. Every GTimer that denotes one timer shares its record, which counts them; the last one to go
// deletes the timer in the back end, and its id leaves the table, before the record itself goes, so that no
// tick reported later can lead to a record that is gone. Starting and stopping are commands; the ticks
// arrive as events.
#include "graphics/timer.h"

#include <string>
#include <unordered_set>

#include "core/error.h"
#include "internal/graphics/running_timers.h"
#include "internal/protocol/graphics_commands.h"

namespace {

// The records of the timers that were started and not stopped since; never destroyed, since a timer in
// static storage may stop when this file's statics are gone.
std::unordered_set<const GTimerData*>& running() {
    static std::unordered_set<const GTimerData*>* timers = new std::unordered_set<const GTimerData*>();
    return *timers;
}

}  // namespace

bool anyTimerRunning() {
    return !running().empty();
}

GTimer::GTimer(double milliseconds) : gtd(new GTimerData{1}) {
    backend::createTimer(gtd, milliseconds);
}

GTimer::GTimer(GTimerData* record) : gtd(record) {
    retain();
}

GTimer::GTimer(const GTimer& other) : GTimer(other.gtd) {}

GTimer& GTimer::operator=(const GTimer& other) {
    // Without this test, self-assignment of a last handle would delete its timer.
    if (gtd != other.gtd) {
        release();
        gtd = other.gtd;
        retain();
    }
    return *this;
}

GTimer::~GTimer() {
    release();
}

void GTimer::retain() {
    if (gtd != nullptr) {
        gtd->refCount++;
    }
}

void GTimer::release() {
    if (gtd != nullptr && --gtd->refCount == 0) {
        running().erase(gtd);
        backend::deleteTimer(gtd);
        delete gtd;
    }
    gtd = nullptr;
}

void GTimer::requireTimer(const char* operation) const {
    if (gtd == nullptr) {
        error(std::string(operation) + ": Timer is not known");
    }
}

void GTimer::start() {
    requireTimer("start");
    running().insert(gtd);
    backend::startTimer(gtd);
}

void GTimer::stop() {
    requireTimer("stop");
    running().erase(gtd);
    backend::stopTimer(gtd);
}

bool GTimer::operator==(const GTimer& other) const {
    return gtd == other.gtd;
}

bool GTimer::operator!=(const GTimer& other) const {
    return gtd != other.gtd;
}
