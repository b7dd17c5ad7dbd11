#ifndef KIV_INTERNAL_PROTOCOL_GRAPHICS_COMMANDS_H
#define KIV_INTERNAL_PROTOCOL_GRAPHICS_COMMANDS_H

#include <string>

#include "collections/grid.h"
#include "internal/protocol/replies.h"

class GObject;
class Sound;
struct GTimerData;
struct GWindowData;

// The commands of the graphics model: one function per back-end command, each sending its line and reading
// the reply its command awaits. A window or a timer is named by the id of its shared record, an object or a
// sound by its address. A status reply other than "ok", or a tagged reply without its tag, is raised as an
// error with the reply text. Texts sent unchanged (colours, fonts, regions, alignments, file names) must not
// hold a double quote, a backslash or a newline; such a text raises an error naming the operation, and for a
// font or a file name saying what to do instead. A new label's text may hold anything: one the raw form
// cannot carry follows the create command through setLabel.
namespace backend {

// Windows.

// Creates the window with a canvas of that size showing the top-level compound, and enters it in
// windowTable.
void createWindow(GWindowData* window, double width, double height, const GObject* topCompound);
// Deletes the window in the back end and takes it out of windowTable.
void deleteWindow(const GWindowData* window);
// Closes the window on the screen.
void closeWindow(const GWindowData* window);
// Gives the window the keyboard.
void requestFocus(const GWindowData* window);
// Clears what the window's canvas shows.
void clearWindow(const GWindowData* window);
// Paints the window again.
void repaintWindow(const GWindowData* window);
// Sets the title of the window's frame.
void setWindowTitle(const GWindowData* window, const std::string& title);
// Saves what the window's canvas shows as a PNG file; the back end's error text is raised when it cannot.
void saveWindowPicture(const GWindowData* window, const std::string& filename);
// Shows the window's frame and returns, once the next is due that many milliseconds after the last, how many
// milliseconds passed since the last frame.
double nextFrame(const GWindowData* window, double periodMillis);
// Where the window last saw the mouse over its canvas.
PointReply getMouseLocation(const GWindowData* window);
// Sets the colour of the window's canvas, a canonical colour text.
void setWindowBackground(const GWindowData* window, const std::string& color);
// The screen's size in pixels.
double getScreenWidth();
double getScreenHeight();
// Paints the object once onto the window's canvas.
void draw(const GWindowData* window, const GObject* gobj);
// Sets how the border region lines up its interactors.
void setRegionAlignment(const GWindowData* window, const std::string& region, const std::string& align);
// Puts the interactor into the border region, or takes it out.
void addToRegion(const GWindowData* window, const GObject* gobj, const std::string& region);
void removeFromRegion(const GWindowData* window, const GObject* gobj, const std::string& region);
// Returns when the back end has waited that long and answered "ok".
void pause(double milliseconds);
// Tells the back end to shut down and ends the process with status 0.
[[noreturn]] void exitGraphics();

// Timers.

// Creates a timer of that delay in milliseconds and enters it in timerTable.
void createTimer(GTimerData* timer, double delay);
// Deletes the timer in the back end and takes it out of timerTable.
void deleteTimer(const GTimerData* timer);
// Starts or stops the timer's ticks.
void startTimer(const GTimerData* timer);
void stopTimer(const GTimerData* timer);

// Sounds.

// Loads the sound in the file.
void createSound(const Sound* sound, const std::string& filename);
void deleteSound(const Sound* sound);
void playSound(const Sound* sound);

// Graphical objects.

// Deletes the object in the back end.
void deleteObject(const GObject* gobj);
// Adds the object at the front of the compound.
void addToCompound(const GObject* compound, const GObject* gobj);
// Takes the object out of the compound that holds it.
void removeObject(const GObject* gobj);
// Moves the object one step towards the front or the back of its compound, or all the way.
void sendForward(const GObject* gobj);
void sendToFront(const GObject* gobj);
void sendBackward(const GObject* gobj);
void sendToBack(const GObject* gobj);
// Shows or hides the object.
void setVisible(const GObject* gobj, bool flag);
// Sets the object's colour, a canonical colour text.
void setColor(const GObject* gobj, const std::string& color);
// Sets the object's fill colour, a canonical colour text or the empty text for none.
void setFillColor(const GObject* gobj, const std::string& color);
// Fills the object or leaves it unfilled.
void setFilled(const GObject* gobj, bool flag);
// Scales the object by sx across and sy down.
void scale(const GObject* gobj, double sx, double sy);
// Rotates the object by the angle in degrees.
void rotate(const GObject* gobj, double angle);
// True only for the reply "true".
bool contains(const GObject* gobj, double x, double y);
// The object's bounds as the back end works them out.
RectangleReply getBounds(const GObject* gobj);
// Sets the width of the object's lines.
void setLineWidth(const GObject* gobj, double lineWidth);
// Moves the object to (x, y).
void setLocation(const GObject* gobj, double x, double y);
// Sets the object's size.
void setSize(const GObject* gobj, double width, double height);

// Creates a rectangle, a rounded one with that corner, or a raised or sunken one, of that size.
void createGRect(const GObject* gobj, double width, double height);
void createGRoundRect(const GObject* gobj, double width, double height, double corner);
void createG3DRect(const GObject* gobj, double width, double height, bool raised);
// Draws the 3D rectangle raised or sunken.
void setRaised(const GObject* gobj, bool raised);
// Creates an oval of that size.
void createGOval(const GObject* gobj, double width, double height);
// Creates an arc of the ellipse of that size, from the start angle over the sweep.
void createGArc(const GObject* gobj, double width, double height, double start, double sweep);
// Sets the arc's start angle, its sweep, or the rectangle framing its ellipse.
void setStartAngle(const GObject* gobj, double angle);
void setSweepAngle(const GObject* gobj, double angle);
void setFrameRectangle(const GObject* gobj, double x, double y, double width, double height);
// Creates the line from (x0, y0) to (x1, y1).
void createGLine(const GObject* gobj, double x0, double y0, double x1, double y1);
// Moves the line's start point or its end point.
void setStartPoint(const GObject* gobj, double x, double y);
void setEndPoint(const GObject* gobj, double x, double y);
// Creates a polygon without vertices.
void createGPolygon(const GObject* gobj);
// Adds a vertex to the polygon.
void addVertex(const GObject* gobj, double x, double y);
// Creates an empty compound.
void createGCompound(const GObject* gobj);
// The picture's size, or the back end's error text raised when it could not load the file.
SizeReply createGImage(const GObject* gobj, const std::string& filename);
// Creates a picture that many pixels across and down, every pixel the colour.
void createBlankImage(const GObject* gobj, int width, int height, int color);
// Sends the pixels of the rectangle of the grid (rows are y) with its top left at (x, y).
void setImagePixels(const GObject* gobj, const Grid<int>& pixels, int x, int y, int width, int height);
// Every pixel of the picture as the back end has it.
Grid<int> getImagePixels(const GObject* gobj);
// Writes the picture in a PNG file; the back end's error text is raised when it cannot.
void saveImage(const GObject* gobj, const std::string& filename);
// Creates a label showing the text.
void createGLabel(const GObject* gobj, const std::string& label);
// Changes the label's text.
void setLabel(const GObject* gobj, const std::string& label);
// Sets the label's font.
void setFont(const GObject* gobj, const std::string& font);
// The ascent and the descent of the label's font.
double getFontAscent(const GObject* gobj);
double getFontDescent(const GObject* gobj);
// The size of the label's text in its font.
SizeReply getGLabelSize(const GObject* gobj);

// Interactors. Their create operations enter them in sourceTable, for the events they fire.

// Sets the interactor's action command.
void setActionCommand(const GObject* gobj, const std::string& cmd);
// The interactor's size as the back end lays it out.
SizeReply getSize(const GObject* gobj);
// Creates a button showing the label.
void createGButton(GObject* gobj, const std::string& label);
// Creates a check box with the label.
void createGCheckBox(GObject* gobj, const std::string& label);
// Whether the check box is ticked: true only for the reply "true".
bool isSelected(const GObject* gobj);
// Ticks or unticks the check box.
void setSelected(const GObject* gobj, bool state);
// The three ints go out in the order given.
void createGSlider(GObject* gobj, int min, int max, int value);
// The slider's value.
int getValue(const GObject* gobj);
// Sets the slider's value.
void setValue(const GObject* gobj, int value);
// Creates a text field about nChars characters wide.
void createGTextField(GObject* gobj, int nChars);
// The text field's text.
std::string getText(const GObject* gobj);
// Sets the text field's text.
void setText(const GObject* gobj, const std::string& str);
// Creates an empty chooser.
void createGChooser(GObject* gobj);
// Adds the item at the end of the chooser's list.
void addItem(const GObject* gobj, const std::string& item);
// The chooser's chosen item.
std::string getSelectedItem(const GObject* gobj);
// Chooses the item.
void setSelectedItem(const GObject* gobj, const std::string& item);

}  // namespace backend

#endif
