#ifndef KIV_INTERNAL_GRAPHICS_REGION_OBJECTS_H
#define KIV_INTERNAL_GRAPHICS_REGION_OBJECTS_H

#include <string>

class GObject;
struct GWindowData;

// The objects that stand in a window's regions. The window does not own them, as it does not own what its
// canvas shows, but it keeps them in reach: an object made with new and put in a region is the program's
// to the end, as one added to the window is, and a leak checker that looks at the program's end must not
// take it for a leak.

// The object stands in that region of the window now, and in no other.
void enterRegion(const GObject* gobj, const GWindowData* window, const std::string& region);

// The object leaves that region of the window, if it stands there.
void leaveRegion(const GObject* gobj, const GWindowData* window, const std::string& region);

// The object is going: it stands nowhere any more.
void forgetRegion(const GObject* gobj);

#endif
