#ifndef KIV_INTERNAL_OS_DISPLAY_H
#define KIV_INTERNAL_OS_DISPLAY_H

// Whether windows can be shown on a screen here.
namespace os {

// True where the back end can open windows: on systems whose desktop is always there, and on X11 systems when
// DISPLAY names a server and, for a server on this machine, the server answers. A server on another machine
// (an ssh tunnel, say) is trusted without asking. False with no DISPLAY, an empty one, or a local server that
// is gone.
bool displayAvailable();

}  // namespace os

#endif
