#ifndef KIV_PLATFORM_PLATFORM_H
#define KIV_PLATFORM_PLATFORM_H

#include <string>

#include "graphics/geometry.h"

class GEvent;
class GObject;
class GTimer;
class GWindow;
class Sound;

/// \file
/// Platform, the layer through which the library reaches the operating system and the back end.
/// \addtogroup core
/// @{

/// The one object through which the library reaches the operating system and the back-end program.
/// It has no state of its own: the command channel and the id tables are module state of the platform
/// layer. Modules fetch it once, during static initialisation, with getPlatform(). Programs have no need of
/// it: the classes and functions of the other groups do what it does, and check their arguments first.
///
/// The operations from Windows on each send one command naming windows, timers, objects and sounds by their
/// ids and read the reply their command awaits: a status reply other than "ok", or a tagged reply without
/// its tag, is raised as an error with the reply text. Texts sent unchanged (colours, fonts, regions,
/// alignments, file names) must not hold a double quote, a backslash or a newline; such a text raises an
/// error naming the operation, and for a font or a file name saying what to do instead. A new label's text
/// may hold anything: one the raw form cannot carry follows the create command through setLabel.
class Platform {
public:
    /// The one Platform is destroyed at exit.
    virtual ~Platform() = default;

    // Definitions in dialog.cpp and console.cpp.
    /// \name File dialog and console
    /// Texts sent unchanged (the mode, the initial path, the font) must not hold a double quote, a backslash
    /// or a newline; such a text raises an error naming the operation and saying what to do instead.
    /// @{

    /// Shows the back end's file dialog; mode is "load" or "save". The chosen name, or "" when cancelled.
    std::string openFileDialog(std::string title, std::string mode, std::string path);
    /// Clears the console window.
    void clearConsole();
    /// Sets the console's font, a text such as "Monospaced-12".
    void setConsoleFont(std::string font);
    /// Sets the console window's size in pixels.
    void setConsoleSize(double width, double height);
    /// Asks the console for a typed line and waits for it; the line comes without its newline.
    std::string consoleGetLine();
    /// Prints the text in the console, escaped for the channel; no newline is added.
    void consolePrint(std::string text);
    /// Ends the console's current line.
    void consolePrintln();
    /// Shows a line in the console on a line of its own, set apart from the output as an error is.
    void consolePrintError(std::string line);
    /// @}

    // Definitions in events.cpp.
    /// \name Events
    /// Queued events come first, whatever the mask; the mask only tells the back end which events to deliver
    /// when the queue is empty.
    /// @{

    /// The oldest queued event; when none is queued, asks the back end once and returns an empty event
    /// (class 0) if it delivered none.
    GEvent getNextEvent(int mask);
    /// The oldest queued event, asking the back end again and again until one has arrived.
    GEvent waitForEvent(int mask);
    /// @}

    // The command catalogue, from here on: definitions in catalogue.cpp.
    /// \name Windows
    /// The windows' commands, each naming the window by the id of its record.
    /// @{

    /// Creates the window with a canvas of that size showing the top-level compound, and enters it in
    /// windowTable.
    void createWindow(const GWindow& gw, double width, double height, const GObject* topCompound);
    /// Deletes the window in the back end and takes it out of windowTable.
    void deleteWindow(const GWindow& gw);
    /// Closes the window on the screen.
    void closeWindow(const GWindow& gw);
    /// Gives the window the keyboard.
    void requestFocus(const GWindow& gw);
    /// Clears what the window's canvas shows.
    void clearWindow(const GWindow& gw);
    /// Paints the window again.
    void repaintWindow(const GWindow& gw);
    /// Sets the title of the window's frame.
    void setWindowTitle(const GWindow& gw, std::string title);
    /// The screen's width in pixels.
    double getScreenWidth();
    /// The screen's height in pixels.
    double getScreenHeight();
    /// Paints the object once onto the window's canvas.
    void draw(const GWindow& gw, const GObject* gobj);
    /// Sets how the border region lines up its interactors.
    void setRegionAlignment(const GWindow& gw, std::string region, std::string align);
    /// Puts the interactor into the border region.
    void addToRegion(const GWindow& gw, const GObject* gobj, std::string region);
    /// Takes the interactor out of the border region.
    void removeFromRegion(const GWindow& gw, const GObject* gobj, std::string region);
    /// Returns when the back end has waited that long and answered "ok".
    void pause(double milliseconds);
    /// Tells the back end to shut down and ends the process with status 0.
    [[noreturn]] void exitGraphics();
    /// Visibility is the client's affair: nothing is sent.
    void setWindowVisible(const GWindow& gw, bool flag);
    /// @}

    /// \name Timers
    /// The timers' commands, each naming the timer by the id of its record.
    /// @{

    /// Creates a timer of that delay in milliseconds and enters it in timerTable.
    void createTimer(const GTimer& timer, double delay);
    /// Deletes the timer in the back end and takes it out of timerTable.
    void deleteTimer(const GTimer& timer);
    /// Starts the timer's ticks.
    void startTimer(const GTimer& timer);
    /// Stops the timer's ticks.
    void stopTimer(const GTimer& timer);
    /// @}

    /// \name Sounds
    /// Sounds are named by the address of the program's sound object.
    /// @{

    /// Loads the sound in the file.
    void createSound(const Sound* sound, std::string filename);
    /// Deletes the sound in the back end.
    void deleteSound(const Sound* sound);
    /// Plays the sound.
    void playSound(const Sound* sound);
    /// @}

    /// \name Graphical objects
    /// The objects' commands, each naming the object by its address.
    /// @{

    /// Deletes the object in the back end.
    void deleteObject(const GObject* gobj);
    /// Adds the object at the front of the compound.
    void addToCompound(const GObject* compound, const GObject* gobj);
    /// Takes the object out of the compound that holds it.
    void removeObject(const GObject* gobj);
    /// Moves the object one step towards the front of its compound.
    void sendForward(const GObject* gobj);
    /// Moves the object to the front of its compound.
    void sendToFront(const GObject* gobj);
    /// Moves the object one step towards the back of its compound.
    void sendBackward(const GObject* gobj);
    /// Moves the object to the back of its compound.
    void sendToBack(const GObject* gobj);
    /// Shows or hides the object.
    void setVisible(const GObject* gobj, bool flag);
    /// Sets the object's colour, a canonical colour text.
    void setColor(const GObject* gobj, std::string color);
    /// Sets the object's fill colour, a canonical colour text or the empty text for none.
    void setFillColor(const GObject* gobj, std::string color);
    /// Fills the object or leaves it unfilled.
    void setFilled(const GObject* gobj, bool flag);
    /// Scales the object by sx across and sy down.
    void scale(const GObject* gobj, double sx, double sy);
    /// Rotates the object by the angle in degrees.
    void rotate(const GObject* gobj, double angle);
    /// True only for the reply "true".
    bool contains(const GObject* gobj, double x, double y);
    /// The object's bounds as the back end works them out.
    GRectangle getBounds(const GObject* gobj);
    /// Sets the width of the object's lines.
    void setLineWidth(const GObject* gobj, double lineWidth);
    /// Moves the object to (x, y).
    void setLocation(const GObject* gobj, double x, double y);
    /// Sets the object's size.
    void setSize(const GObject* gobj, double width, double height);

    /// Creates a rectangle of that size.
    void createGRect(const GObject* gobj, double width, double height);
    /// Creates a rounded rectangle of that size and corner.
    void createGRoundRect(const GObject* gobj, double width, double height, double corner);
    /// Creates a raised or sunken rectangle of that size.
    void createG3DRect(const GObject* gobj, double width, double height, bool raised);
    /// Draws the 3D rectangle raised or sunken.
    void setRaised(const GObject* gobj, bool raised);
    /// Creates an oval of that size.
    void createGOval(const GObject* gobj, double width, double height);
    /// Creates an arc of the ellipse of that size, from the start angle over the sweep.
    void createGArc(const GObject* gobj, double width, double height, double start, double sweep);
    /// Sets the arc's start angle.
    void setStartAngle(const GObject* gobj, double angle);
    /// Sets the arc's sweep angle.
    void setSweepAngle(const GObject* gobj, double angle);
    /// Sets the rectangle framing the arc's ellipse.
    void setFrameRectangle(const GObject* gobj, double x, double y, double width, double height);
    /// Creates the line from (x0, y0) to (x1, y1).
    void createGLine(const GObject* gobj, double x0, double y0, double x1, double y1);
    /// Moves the line's start point.
    void setStartPoint(const GObject* gobj, double x, double y);
    /// Moves the line's end point.
    void setEndPoint(const GObject* gobj, double x, double y);
    /// Creates a polygon without vertices.
    void createGPolygon(const GObject* gobj);
    /// Adds a vertex to the polygon.
    void addVertex(const GObject* gobj, double x, double y);
    /// Creates an empty compound.
    void createGCompound(const GObject* gobj);
    /// The picture's size, or the back end's error text raised when it could not load the file.
    GDimension createGImage(const GObject* gobj, std::string filename);
    /// Creates a label showing the text.
    void createGLabel(const GObject* gobj, std::string label);
    /// Changes the label's text.
    void setLabel(const GObject* gobj, std::string label);
    /// Sets the label's font.
    void setFont(const GObject* gobj, std::string font);
    /// The ascent of the label's font.
    double getFontAscent(const GObject* gobj);
    /// The descent of the label's font.
    double getFontDescent(const GObject* gobj);
    /// The size of the label's text in its font.
    GDimension getGLabelSize(const GObject* gobj);
    /// @}

    /// \name Interactors
    /// Their create operations enter them in sourceTable, for the events they fire.
    /// @{

    /// Sets the interactor's action command.
    void setActionCommand(const GObject* gobj, std::string cmd);
    /// The interactor's size as the back end lays it out.
    GDimension getSize(const GObject* gobj);
    /// Creates a button showing the label.
    void createGButton(GObject* gobj, std::string label);
    /// Creates a check box with the label.
    void createGCheckBox(GObject* gobj, std::string label);
    /// Whether the check box is ticked: true only for the reply "true".
    bool isSelected(const GObject* gobj);
    /// Ticks or unticks the check box.
    void setSelected(const GObject* gobj, bool state);
    /// The three ints go out in the order given.
    void createGSlider(GObject* gobj, int min, int max, int value);
    /// The slider's value.
    int getValue(const GObject* gobj);
    /// Sets the slider's value.
    void setValue(const GObject* gobj, int value);
    /// Creates a text field about nChars characters wide.
    void createGTextField(GObject* gobj, int nChars);
    /// The text field's text.
    std::string getText(const GObject* gobj);
    /// Sets the text field's text.
    void setText(const GObject* gobj, std::string str);
    /// Creates an empty chooser.
    void createGChooser(GObject* gobj);
    /// Adds the item at the end of the chooser's list.
    void addItem(const GObject* gobj, std::string item);
    /// The chooser's chosen item.
    std::string getSelectedItem(const GObject* gobj);
    /// Chooses the item.
    void setSelectedItem(const GObject* gobj, std::string item);
    /// @}
};

/// The one Platform, created on the first call and destroyed at exit.
Platform* getPlatform();

/// @}

#endif
