#ifndef KIV_INTERNAL_GRAPHICS_EMPTY_WINDOW_HINT_H
#define KIV_INTERNAL_GRAPHICS_EMPTY_WINDOW_HINT_H

#include <string>

class GCompound;
struct GWindowData;

// The first trap of shapes in C++: shapes made as local variables of programMain are destroyed as it
// returns, each leaving its window, so the window the student was looking at goes blank as the program
// ends. The end of the program can then say why, and what to write instead.
//
// Where the line is drawn: the hint is for a window that is still on the screen at the end, and whose last
// object left it through its destruction after the program last waited for anything (an event, a pause, a
// typed line, any other answer of the back end) and last changed or drew on that window. A window the
// program emptied on purpose (with remove or clear), or that it went on using or waiting over once it was
// empty, gets none.

// Called by an object's destruction once it has left the compound: notes the window whose contents the
// compound is, when it holds nothing now.
void noteEmptiedByDestruction(const GCompound* compound);

// Called by every operation that changes or draws on the window: what it shows is the program's doing from
// then on.
void forgetEmptied(const GWindowData* window);

// The hint for the end of programMain, one line, or "" when no window calls for it.
std::string emptyWindowHint();

#endif
