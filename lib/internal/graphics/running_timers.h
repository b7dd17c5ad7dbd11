#ifndef KIV_INTERNAL_GRAPHICS_RUNNING_TIMERS_H
#define KIV_INTERNAL_GRAPHICS_RUNNING_TIMERS_H

// Whether any timer of the program's has been started and not stopped or deleted since, as the timers
// themselves keep count (graphics/timer.cpp): the events ask, since without one no timer event can come.
bool anyTimerRunning();

#endif
