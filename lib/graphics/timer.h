#ifndef KIV_GRAPHICS_TIMER_H
#define KIV_GRAPHICS_TIMER_H

/// \file
/// GTimer, which sends timer events at a steady pace.
/// \addtogroup events
/// @{

// Only the library's own code uses the record, so the manual leaves it out.
/// \cond
/// The record shared by every GTimer that denotes one back-end timer. Its address is the timer's id.
struct GTimerData {
    int refCount;  ///< how many GTimer objects share the record
};
/// \endcond

/// A timer that, once started, sends a timer event every so many milliseconds.
///
/// \exampledraws{GTimer}
///
/// Copies share one timer. When the last copy goes, the timer stops for good, and no event names it any
/// more.
class GTimer {
public:
    /// A timer that ticks every so many milliseconds once started; it does not tick until start is called.
    explicit GTimer(double milliseconds);
    /// Another handle on the same timer.
    GTimer(const GTimer& other);
    /// Makes this a handle on the other's timer, letting go of its own.
    GTimer& operator=(const GTimer& other);
    /// Lets go of this handle; the last handle on a timer stops it for good.
    virtual ~GTimer();

    /// Starts the ticks: from now on, every delay milliseconds, a TIMER_TICKED event whose getGTimer() is
    /// this timer.
    void start();
    /// Stops the ticks; start begins them again.
    void stop();

    /// True when both share one timer.
    bool operator==(const GTimer& other) const;
    /// The opposite of operator==.
    bool operator!=(const GTimer& other) const;

private:
    // Shares the record and takes a reference; a null record makes a timer that denotes nothing, whose
    // start and stop raise an error.
    explicit GTimer(GTimerData* gtd);

    // Takes or gives back this timer's reference; the last one given back deletes the back-end timer.
    void retain();
    void release();
    // Raises "<operation>: Timer is not known" for a timer that denotes nothing.
    void requireTimer(const char* operation) const;

    GTimerData* gtd;

    // The library's ways in to the record, for the commands and events that name it.
    friend GTimerData* recordOf(const GTimer& timer);
    friend GTimer timerSharing(GTimerData* record);
};

/// @}

#endif
