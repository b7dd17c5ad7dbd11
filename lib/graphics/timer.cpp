/*
 * Shares one platform timer among counted handles. Constructors, assignment and the destructor
 * keep refCount equal to the number of handles through retain and release. Starting and stopping
 * check for a record, then pass the handle on.
 */
#include "graphics/timer.h"

#include <string>

#include "core/error.h"
#include "internal/records.h"
#include "platform/platform.h"

// The count starts at 1 for this handle, so retain isn't called.
GTimer::GTimer(double milliseconds) : gtd(new GTimerData{1}) {
    getPlatform()->createTimer(*this, milliseconds);
}

GTimer::GTimer(GTimerData* record) : gtd(record) {
    retain();
}

GTimer::GTimer(const GTimer& other) : GTimer(other.gtd) {}

GTimerData* recordOf(const GTimer& timer) {
    return timer.gtd;
}

GTimer timerSharing(GTimerData* record) {
    return GTimer(record);
}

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
        // Must precede the delete: the handle still has to lead to its record.
        getPlatform()->deleteTimer(*this);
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
    getPlatform()->startTimer(*this);
}

void GTimer::stop() {
    requireTimer("stop");
    getPlatform()->stopTimer(*this);
}

bool GTimer::operator==(const GTimer& other) const {
    return gtd == other.gtd;
}

bool GTimer::operator!=(const GTimer& other) const {
    return gtd != other.gtd;
}
