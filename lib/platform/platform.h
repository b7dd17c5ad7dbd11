#ifndef KIV_PLATFORM_PLATFORM_H
#define KIV_PLATFORM_PLATFORM_H

#include <string>
#include <vector>

// The one object through which the library reaches the operating system and the back-end program.
// It has no state of its own: the command channel and the id tables are module state of the platform
// layer. Modules fetch it once, during static initialisation, with getPlatform().
class Platform {
public:
    virtual ~Platform() = default;

    // File system (definitions in filesystem.cpp).

    // File dialog and console (definitions in console.cpp).

    // Events (definitions in events.cpp).

    // Command catalogue (definitions in catalogue.cpp).
};

// The one Platform, created on the first call and destroyed at exit.
Platform* getPlatform();

#endif
