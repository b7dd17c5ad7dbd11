#ifndef KIV_GRAPHICS_WINDOW_H
#define KIV_GRAPHICS_WINDOW_H

#include <string>

#include "graphics/geometry.h"

class GCompound;
class GObject;

/// \file
/// GWindow, a window to draw in, and the functions that concern every window: pause, the screen's size and
/// exitGraphics.
/// \addtogroup graphics
/// @{

// Only the library's own code uses the record, so the manual leaves it out.
/// \cond
/// What the client knows about a window, shared by every handle on it. Its address is the window's id. It
/// lives, with its compound, until the program ends.
struct GWindowData {
    double width;            ///< the width given at creation
    double height;           ///< the height given at creation
    std::string title;       ///< the title last set
    std::string color;       ///< canonical form, or empty for no colour
    bool visible;            ///< as last set with setVisible
    GCompound* contents;     ///< the top-level compound of the objects added to the window
    std::string background;  ///< the canvas's colour in canonical form: "#FFFFFF" until set
    double frameRate;        ///< the frames a second nextFrame keeps to: 60 until set
    double frameTime;        ///< the milliseconds between the last two frames; 0 before the first
};
/// \endcond

/// A window to draw in, which shows the objects added to it.
///
/// \exampledraws{GWindow}
///
/// A GWindow is a handle on the window on the screen. Copies are handles on the same window and compare
/// equal. A handle made from an event that named an unknown window has no window: it compares unequal to
/// every real window, and every operation on it raises "<operation>: Window is not known".
///
/// A window the program closed with close is gone for good: every later operation that would change or draw
/// on it raises an error that says so; the queries still answer. A window the person closed is gone from
/// the screen, and the program learns of it from the WINDOW_CLOSED event at its next wait; until then, and
/// after, drawing on it does nothing, so that a program busy drawing goes on (or ends, when that was the
/// last window).
class GWindow {
public:
    /// A new window of 500 by 300 pixels, which shows at once.
    GWindow();
    /// A new window of 500 by 300 pixels, with the flag that isVisible reports; it shows either way.
    explicit GWindow(bool visible);
    /// A new window whose canvas is width by height pixels, which shows at once. A window is from 1 to 8192
    /// pixels across and down, and 8388608 pixels (4096 by 2048) in all at most; any other size is an error.
    GWindow(double width, double height);
    /// A new window whose canvas is width by height pixels, with the flag that isVisible reports; it shows
    /// either way.
    GWindow(double width, double height, bool visible);
    /// \cond
    // A handle on an existing record, for the library's own code; sends nothing.
    explicit GWindow(GWindowData* gwd);
    /// \endcond
    /// Lets go of this handle; the window stays on the screen.
    virtual ~GWindow() = default;

    /// Closes the window for good; the handles on it stay, but an operation that changes or draws on the window
    /// then raises "<operation>: The window was closed ...", and only the queries still answer.
    void close();
    /// Gives the window the keyboard, so that the keys typed reach it.
    void requestFocus();
    /// Takes every object out of the window and clears it.
    void clear();
    /// Paints the window again.
    void repaint();

    /// Only records the flag, which isVisible reports; the window shows either way.
    void setVisible(bool flag);
    /// As last set with setVisible.
    bool isVisible() const;
    /// Sets the title that the window's frame shows.
    void setTitle(const std::string& title);
    /// The title, empty unless set.
    std::string getTitle() const;
    /// The width given at creation; resizing by the user is not followed.
    double getWidth() const;
    /// The height given at creation; resizing by the user is not followed.
    double getHeight() const;

    /// The colour for the draw and fill operations: a colour name or "#" and hex digits, or a number
    /// 0xRRGGBB; a text that does not parse raises the colour error and changes nothing.
    void setColor(const std::string& color);
    /// Sets the colour for the draw and fill operations from a number 0xRRGGBB, such as rgbColor makes.
    void setColor(int rgb);
    /// The colour for the draw and fill operations in canonical form, or the empty text (black) when none
    /// has been set.
    std::string getColor() const;

    /// The colour of the canvas where nothing is drawn, a colour name, "#" and hex digits or a number
    /// 0xRRGGBB, shown at once; white until set. A text that does not parse raises the colour error and
    /// changes nothing.
    ///
    ///     gw.setBackground("BLACK");
    void setBackground(const std::string& color);
    /// Sets the colour of the canvas from a number 0xRRGGBB, such as rgbColor makes.
    void setBackground(int rgb);
    /// The canvas's colour in canonical form: "#FFFFFF" until set.
    std::string getBackground() const;

    /// Draws a line from (x0, y0) to (x1, y1) in the window's colour. The draw and fill operations only
    /// paint: the window keeps the pixels, and no object that could be moved or changed later.
    void drawLine(double x0, double y0, double x1, double y1);
    /// Draws a line from the point p0 to the point p1.
    void drawLine(const GPoint& p0, const GPoint& p1);
    /// Draws a line from a point at an angle, as a turtle walks.
    /// \param x0 the x coordinate of the start
    /// \param y0 the y coordinate of the start
    /// \param r the length of the line
    /// \param angle its direction, in degrees counter-clockwise from 3 o'clock: 0 is to the right, 90 up
    /// \return the point where the line ends, where the next one can start
    GPoint drawRay(double x0, double y0, double r, double angle);
    /// Draws a line of length r at the angle from the point p0, and returns its end point.
    GPoint drawRay(const GPoint& p0, double r, double angle);
    /// Draws the outline of the rectangle with its top-left corner at (x, y).
    void drawRect(double x, double y, double width, double height);
    /// Draws the outline of the GRectangle.
    void drawRect(const GRectangle& bounds);
    /// Paints the rectangle with its top-left corner at (x, y), inside and outline.
    void fillRect(double x, double y, double width, double height);
    /// Paints the GRectangle, inside and outline.
    void fillRect(const GRectangle& bounds);
    /// Draws the outline of the oval inscribed in the rectangle with its top-left corner at (x, y).
    void drawOval(double x, double y, double width, double height);
    /// Draws the outline of the oval inscribed in the GRectangle.
    void drawOval(const GRectangle& bounds);
    /// Paints the oval inscribed in the rectangle with its top-left corner at (x, y), inside and outline.
    void fillOval(double x, double y, double width, double height);
    /// Paints the oval inscribed in the GRectangle, inside and outline.
    void fillOval(const GRectangle& bounds);

    /// Paints the object once as it is now, without adding it to the window.
    void draw(const GObject& gobj);
    /// Paints the object the pointer points to once as it is now, without adding it to the window.
    void draw(const GObject* gobj);
    /// Moves the object to (x, y), then paints it once without adding it to the window.
    void draw(GObject* gobj, double x, double y);

    /// Adds the object to the window's contents, in front of those already there, optionally moving it to
    /// (x, y) first. The window does not own it, and shows it only as long as it lives: an object destroyed
    /// while shown leaves the window. So make with new what the window should still show once programMain
    /// has returned, as \ref lifetimes "objects that must outlive programMain" explains.
    void add(GObject* gobj);
    /// Moves the object to (x, y), then adds it to the window's contents.
    void add(GObject* gobj, double x, double y);
    /// Takes the object out of the window's contents; nothing happens when it is not there.
    void remove(GObject* gobj);
    /// The topmost object of the contents that contains the point, or null.
    GObject* getObjectAt(double x, double y) const;

    /// Puts an object into a border region of the window, "NORTH", "SOUTH", "EAST" or "WEST", after those
    /// already there, or into "CENTER", a row across the middle of the canvas; the name's case does not
    /// matter. A control stands there as itself, a GLabel as its text in its font and colour, and any other
    /// object as its drawing, each following the changes made to it; it leaves the canvas (and any other
    /// region) meanwhile. Any other region name, and a null pointer, raise an error.
    void addToRegion(GObject* gobj, const std::string& region);
    /// Takes the object out of the region; nothing happens when it does not stand there.
    void removeFromRegion(GObject* gobj, const std::string& region);
    /// Sets how the region lines up its interactors, such as "LEFT", "CENTER" or "RIGHT".
    void setRegionAlignment(const std::string& region, const std::string& align);

    /// Where the mouse is over the window's canvas now, asked without waiting for an event: the point where
    /// the window last saw it, over the canvas or dragged from it, (0, 0) before it has been there. The
    /// window's own mouse events keep it up to date, so it is where the last of them was.
    ///
    ///     paddle.setLocation(gw.getMouseX() - paddle.getWidth() / 2, paddle.getY());
    GPoint getMouseLocation() const;
    /// The x coordinate of getMouseLocation.
    double getMouseX() const;
    /// The y coordinate of getMouseLocation.
    double getMouseY() const;

    /// How many frames a second nextFrame shows, from 0.1 (one every ten seconds) to 1000: 60 until set. A rate
    /// outside that raises "setFrameRate: a rate is from 0.1 to 1000 frames a second, not 0".
    void setFrameRate(double framesPerSecond);
    /// The frames a second nextFrame keeps to.
    double getFrameRate() const;
    /// Ends a frame of an animation: shows what the window holds now as one picture, whole, and waits until
    /// the next frame is due, so that a loop that moves its objects and then calls nextFrame runs at the
    /// frame rate, however long each step took (one that took longer than a frame goes on at once). The
    /// window keeps showing that frame while the program makes the next, so no one ever sees a scene half
    /// moved; once the program waits for something else (waitForEvent, pause, a line from the console, a
    /// dialog) the window shows its objects as they are again. Mouse, key and window events that happen
    /// meanwhile wait for the program: take them with getNextEvent, which does not wait, or ask isKeyDown,
    /// isMouseButtonDown and getMouseX what is held and where the mouse is now.
    ///
    ///     gw.setFrameRate(50);
    ///     while (true) {
    ///         ball.move(dx, dy);
    ///         gw.nextFrame();
    ///     }
    void nextFrame();
    /// How long the last frame took, from the end of the nextFrame before it to the end of the last: the
    /// milliseconds a movement at a speed per second should cover, as in
    /// ball.move(speed * gw.getFrameTime() / 1000, 0). 0 before the first frame.
    double getFrameTime() const;

    /// Saves what the canvas shows now, with the interactors that stand on it, as a PNG picture in the file,
    /// which is replaced when it is there; a relative name is taken from the program's folder. It works the
    /// same whether the window is on the screen, in the web page or shown nowhere (with no display). A file
    /// that cannot be written raises an error that says why. The file name may not hold a double quote, a
    /// backslash or a newline.
    ///
    ///     gw.savePicture("drawing.png");
    void savePicture(const std::string& filename) const;

    /// Whether both handles denote the same window.
    bool operator==(const GWindow& other) const;
    /// The opposite of operator==.
    bool operator!=(const GWindow& other) const;

private:
    void create(double width, double height, bool visible);
    // The record, for a query, which answers from it even after the window was closed; raises
    // "<operation>: Window is not known" for a handle without a window.
    const GWindowData& answering(const char* operation) const;
    // The record, for an operation that changes or draws: also raises an error for a window the program
    // closed.
    GWindowData& record(const char* operation) const;
    // Paints a temporary rectangle or oval with that frame in the window's colour, filled or not.
    template <typename Shape>
    void paintFrame(const char* operation, double x, double y, double width, double height, bool filled);

    GWindowData* gwd;

    // The library's one way in to the record, for the commands and events that name it.
    friend GWindowData* recordOf(const GWindow& gw);
};

/// Waits for the given number of milliseconds: pause(1000) waits a second. Windows go on showing
/// meanwhile, but the program answers no event until the pause is over.
void pause(double milliseconds);
/// The width of the screen in pixels.
double getScreenWidth();
/// The height of the screen in pixels.
double getScreenHeight();
/// Shuts the graphics down and ends the program with exit status 0.
[[noreturn]] void exitGraphics();

/// @}

#endif
