// bench-first-window PROGRAM [ARGS...]: starts the program on the X server of DISPLAY, which must have no
// window manager (so that a program's windows are the root window's own children), and prints the
// milliseconds from the moment before it starts the program until one of the windows that were mapped
// since shows more than one colour: until the program has drawn something in its first window. Then it
// ends the program. Exits 1 when no window is drawn within 30 seconds.
//
// A window that is mapped but not yet painted shows its background alone, so the first frame with a second
// colour is the first one drawn; the whole window is read (every second pixel of every second row) about
// every half millisecond.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

double milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool drawn(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    unsigned long background = XGetPixel(image, 0, 0);
    bool more = false;
    for (int y = 0; y < attributes.height && !more; y += 2) {
        for (int x = 0; x < attributes.width && !more; x += 2) more = XGetPixel(image, x, y) != background;
    }
    XDestroyImage(image);
    return more;
}

// A window that went away while it was read is no reason to stop.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: bench-first-window PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("bench-first-window: cannot open the display\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    double started = milliseconds();
    pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    std::vector<Window> mapped;
    double firstDrawn = -1;
    while (firstDrawn < 0 && milliseconds() - started < 30000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) mapped.push_back(event.xmap.window);
        }
        for (Window window : mapped) {
            if (drawn(display, window)) {
                firstDrawn = milliseconds() - started;
                break;
            }
        }
        if (firstDrawn < 0) usleep(500);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (firstDrawn < 0) return 1;
    std::printf("%.1f\n", firstDrawn);
    return 0;
}
