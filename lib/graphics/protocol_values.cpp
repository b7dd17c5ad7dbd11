// The graphics model's values from the protocol's and back: the records behind window and timer handles,
// which the protocol names them by, and the events, sizes and rectangles made from what the back end
// reported. Nothing here sends a command.
#include "internal/graphics/protocol_values.h"

#include "internal/protocol/ids.h"

GWindowData* recordOf(const GWindow& gw) {
    return gw.gwd;
}

GTimerData* recordOf(const GTimer& timer) {
    return timer.gtd;
}

GTimer timerSharing(GTimerData* record) {
    return GTimer(record);
}

GEvent eventOf(const EventReport& report) {
    GEvent event;
    switch (report.eventClass) {
    case WINDOW_EVENT: event = GWindowEvent(report.type, GWindow(report.window)); break;
    case ACTION_EVENT: event = GActionEvent(report.type, report.source, report.actionCommand); break;
    case MOUSE_EVENT:
        event = GMouseEvent(report.type, GWindow(report.window), report.x, report.y, report.wheelRotation);
        break;
    case KEY_EVENT: event = GKeyEvent(report.type, GWindow(report.window), report.keyChar, report.keyCode); break;
    case TIMER_EVENT:
        // The timer may have gone with its last GTimer since the event was reported, and its record with it.
        event = GTimerEvent(report.type, timerSharing(isTimerRegistered(report.timer) ? report.timer : nullptr));
        break;
    default: return event;
    }
    event.setEventTime(report.time);
    event.setModifiers(report.modifiers);
    return event;
}

GDimension dimensionOf(const SizeReply& size) {
    return GDimension(size.width, size.height);
}

GRectangle rectangleOf(const RectangleReply& rectangle) {
    return GRectangle(rectangle.x, rectangle.y, rectangle.width, rectangle.height);
}
