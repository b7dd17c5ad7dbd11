#ifndef KIV_PLATFORM_PLATFORM_H
#define KIV_PLATFORM_PLATFORM_H

#include <string>
#include <vector>

#include "graphics/geometry.h"

class GEvent;
class GObject;
class GTimer;
class GWindow;
class Sound;

// The one object through which the library reaches the operating system and the back-end program.
// It has no state of its own: the command channel and the id tables are module state of the platform
// layer. Modules fetch it once, during static initialisation, with getPlatform().
class Platform {
public:
    virtual ~Platform() = default;

    // File system (definitions in filesystem.cpp). Names are used as given, without expandPathname; the
    // type queries follow symbolic links except isSymbolicLink.
    bool fileExists(std::string filename);
    bool isFile(std::string filename);
    bool isSymbolicLink(std::string filename);
    bool isDirectory(std::string filename);
    void setCurrentDirectory(std::string path);
    std::string getCurrentDirectory();
    // Creates one directory; a directory that already exists is not an error.
    void createDirectory(std::string path);
    std::string directorySeparator();
    std::string searchPathSeparator();
    // Replaces a leading ~ or ~user by the home directory and every backslash by a slash.
    std::string expandPathname(std::string filename);
    // The names in the directory ("" is "."), without "." and "..", sorted by byte value.
    void listDirectory(std::string path, std::vector<std::string>& list);

    // File dialog and console (definitions in dialog.cpp and console.cpp). Texts sent unchanged (the mode,
    // the initial path, the font) must not hold a double quote, a backslash or a newline; such a text raises
    // an error naming the operation and saying what to do instead.

    // Shows the back end's file dialog; mode is "load" or "save". The chosen name, or "" when cancelled.
    std::string openFileDialog(std::string title, std::string mode, std::string path);
    void clearConsole();
    void setConsoleFont(std::string font);
    void setConsoleSize(double width, double height);
    // Asks the console for a typed line and waits for it; the line comes without its newline.
    std::string consoleGetLine();
    // Prints the text in the console, escaped for the channel; no newline is added.
    void consolePrint(std::string text);
    void consolePrintln();
    // Shows a line in the console on a line of its own, set apart from the output as an error is.
    void consolePrintError(std::string line);

    // Events (definitions in events.cpp). Queued events come first, whatever the mask; the mask only
    // tells the back end which events to deliver when the queue is empty.

    // The oldest queued event; when none is queued, asks the back end once and returns an empty event
    // (class 0) if it delivered none.
    GEvent getNextEvent(int mask);
    // The oldest queued event, asking the back end again and again until one has arrived.
    GEvent waitForEvent(int mask);

    // Command catalogue (definitions in catalogue.cpp). Each operation sends one command naming windows,
    // timers, objects and sounds by their ids and reads the reply its command awaits: a status reply other
    // than "ok", or a tagged reply without its tag, is raised as an error with the reply text. Texts sent
    // unchanged (colours, fonts, regions, alignments, file names) must not hold a double quote, a backslash
    // or a newline; such a text raises an error naming the operation, and for a font or a file name saying
    // what to do instead. A new label's text may hold anything: one the raw form cannot carry follows the
    // create command through setLabel.

    // Windows. createWindow enters the window in windowTable, deleteWindow takes it out.
    void createWindow(const GWindow& gw, double width, double height, const GObject* topCompound);
    void deleteWindow(const GWindow& gw);
    void closeWindow(const GWindow& gw);
    void requestFocus(const GWindow& gw);
    void clearWindow(const GWindow& gw);
    void repaintWindow(const GWindow& gw);
    void setWindowTitle(const GWindow& gw, std::string title);
    double getScreenWidth();
    double getScreenHeight();
    void draw(const GWindow& gw, const GObject* gobj);
    void setRegionAlignment(const GWindow& gw, std::string region, std::string align);
    void addToRegion(const GWindow& gw, const GObject* gobj, std::string region);
    void removeFromRegion(const GWindow& gw, const GObject* gobj, std::string region);
    // Returns when the back end has waited that long and answered "ok".
    void pause(double milliseconds);
    // Tells the back end to shut down and ends the process with status 0.
    [[noreturn]] void exitGraphics();
    // Visibility is the client's affair: nothing is sent.
    void setWindowVisible(const GWindow& gw, bool flag);

    // Timers. createTimer enters the timer in timerTable, deleteTimer takes it out.
    void createTimer(const GTimer& timer, double delay);
    void deleteTimer(const GTimer& timer);
    void startTimer(const GTimer& timer);
    void stopTimer(const GTimer& timer);

    // Sounds, named by the address of the program's sound object.
    void createSound(const Sound* sound, std::string filename);
    void deleteSound(const Sound* sound);
    void playSound(const Sound* sound);

    // Graphical objects.
    void deleteObject(const GObject* gobj);
    void addToCompound(const GObject* compound, const GObject* gobj);
    void removeObject(const GObject* gobj);
    void sendForward(const GObject* gobj);
    void sendToFront(const GObject* gobj);
    void sendBackward(const GObject* gobj);
    void sendToBack(const GObject* gobj);
    void setVisible(const GObject* gobj, bool flag);
    void setColor(const GObject* gobj, std::string color);
    void setFillColor(const GObject* gobj, std::string color);
    void setFilled(const GObject* gobj, bool flag);
    void scale(const GObject* gobj, double sx, double sy);
    void rotate(const GObject* gobj, double angle);
    // True only for the reply "true".
    bool contains(const GObject* gobj, double x, double y);
    GRectangle getBounds(const GObject* gobj);
    void setLineWidth(const GObject* gobj, double lineWidth);
    void setLocation(const GObject* gobj, double x, double y);
    void setSize(const GObject* gobj, double width, double height);

    void createGRect(const GObject* gobj, double width, double height);
    void createGRoundRect(const GObject* gobj, double width, double height, double corner);
    void createG3DRect(const GObject* gobj, double width, double height, bool raised);
    void setRaised(const GObject* gobj, bool raised);
    void createGOval(const GObject* gobj, double width, double height);
    void createGArc(const GObject* gobj, double width, double height, double start, double sweep);
    void setStartAngle(const GObject* gobj, double angle);
    void setSweepAngle(const GObject* gobj, double angle);
    void setFrameRectangle(const GObject* gobj, double x, double y, double width, double height);
    void createGLine(const GObject* gobj, double x0, double y0, double x1, double y1);
    void setStartPoint(const GObject* gobj, double x, double y);
    void setEndPoint(const GObject* gobj, double x, double y);
    void createGPolygon(const GObject* gobj);
    void addVertex(const GObject* gobj, double x, double y);
    void createGCompound(const GObject* gobj);
    // The picture's size, or the back end's error text raised when it could not load the file.
    GDimension createGImage(const GObject* gobj, std::string filename);
    void createGLabel(const GObject* gobj, std::string label);
    void setLabel(const GObject* gobj, std::string label);
    void setFont(const GObject* gobj, std::string font);
    double getFontAscent(const GObject* gobj);
    double getFontDescent(const GObject* gobj);
    GDimension getGLabelSize(const GObject* gobj);

    // Interactors. Their create operations enter them in sourceTable, for the events they fire.
    void setActionCommand(const GObject* gobj, std::string cmd);
    GDimension getSize(const GObject* gobj);
    void createGButton(GObject* gobj, std::string label);
    void createGCheckBox(GObject* gobj, std::string label);
    bool isSelected(const GObject* gobj);
    void setSelected(const GObject* gobj, bool state);
    // The three ints go out in the order given.
    void createGSlider(GObject* gobj, int min, int max, int value);
    int getValue(const GObject* gobj);
    void setValue(const GObject* gobj, int value);
    void createGTextField(GObject* gobj, int nChars);
    std::string getText(const GObject* gobj);
    void setText(const GObject* gobj, std::string str);
    void createGChooser(GObject* gobj);
    void addItem(const GObject* gobj, std::string item);
    std::string getSelectedItem(const GObject* gobj);
    void setSelectedItem(const GObject* gobj, std::string item);
};

// The one Platform, created on the first call and destroyed at exit.
Platform* getPlatform();

#endif
