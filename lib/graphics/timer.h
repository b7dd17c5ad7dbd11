#ifndef KIV_GRAPHICS_TIMER_H
#define KIV_GRAPHICS_TIMER_H

/// The record shared by every GTimer that denotes one back-end timer. Its address is the timer's id.
struct GTimerData {
    int refCount;
};

/// A back-end timer that, once started, makes the back end report a tick every delay milliseconds. Copies
/// share one timer. When the last copy goes, the back-end timer is deleted and its id leaves the timer table,
/// so no event can reach a released record through the table.
class GTimer {
public:
    /// Creates the timer in the back end; it does not tick until start is called.
    explicit GTimer(double milliseconds);
    GTimer(const GTimer& other);
    GTimer& operator=(const GTimer& other);
    virtual ~GTimer();

    void start();
    void stop();

    /// True when both share one timer.
    bool operator==(const GTimer& other) const;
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

#endif
