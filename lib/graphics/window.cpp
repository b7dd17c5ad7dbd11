// Windows. A window's record and the compound that holds what it shows are made with it and live until the
// program ends, however its handles come and go, because an event may still name the window. The record
// keeps what the client knows (size, title, colour, visibility); drawing and the window's own commands are
// sent at once, and visibility, which the back end does not track, is only kept.
#include "graphics/window.h"

#include <sstream>
#include <unordered_set>
#include <vector>

#include "core/error.h"
#include "core/strings.h"
#include "graphics/color.h"
#include "graphics/compound.h"
#include "graphics/line.h"
#include "graphics/shapes.h"
#include "internal/graphics/empty_window_hint.h"
#include "internal/graphics/region_objects.h"
#include "internal/protocol/graphics_commands.h"

namespace {

// Window records and their compounds live until the program ends, whatever becomes of the handles: an
// event may name a window after its last handle has gone. This list keeps them reachable to the very end,
// for leak checkers that look at exit, so it is never destroyed itself.
std::vector<GWindowData*>& windowRecords() {
    // Built on the first call, so a window constructed during another file's static initialisation
    // finds the list ready.
    static std::vector<GWindowData*>* records = new std::vector<GWindowData*>();
    return *records;
}

// The windows the program has closed with close. Records are never released, so an address stays the one
// window's.
std::unordered_set<const GWindowData*>& closedWindows() {
    static std::unordered_set<const GWindowData*>* closed = new std::unordered_set<const GWindowData*>();
    return *closed;
}

// A misspelt region would put the object nowhere a person looks, so the names are checked here, in any case,
// as the window takes them.
void requireRegion(const char* operation, const GObject* gobj, const std::string& region) {
    if (gobj == nullptr) {
        error(std::string(operation) + ": The object is a null pointer");
    }
    const std::string name = toUpperCase(region);
    if (name != "NORTH" && name != "SOUTH" && name != "EAST" && name != "WEST" && name != "CENTER") {
        error(std::string(operation) + ": There is no region \"" + region +
              "\": the regions are NORTH, SOUTH, EAST, WEST and CENTER");
    }
}

// The back end makes pictures of a window's canvas (to save it, to show it in the page), so a window is kept
// to a size whose picture, with its regions around it, fits in the back end's memory: a larger one would
// end the back end, and one of no size would be shown as a single pixel, where an error at the call says
// what went wrong.
void requireWindowSize(double width, double height) {
    const double largestSide = 8192;
    const double mostPixels = 4096.0 * 2048.0;
    if (!(width >= 1 && height >= 1 && width <= largestSide && height <= largestSide && width * height <= mostPixels)) {
        std::ostringstream message;
        message << "GWindow: a window is from 1 to 8192 pixels across and down, and 8388608 pixels in all at most, "
                << "not " << width << " by " << height;
        error(message.str());
    }
}

}  // namespace

GWindow::GWindow() : gwd(nullptr) {
    create(500, 300, true);
}

GWindow::GWindow(bool visible) : gwd(nullptr) {
    create(500, 300, visible);
}

GWindow::GWindow(double width, double height) : gwd(nullptr) {
    create(width, height, true);
}

GWindow::GWindow(double width, double height, bool visible) : gwd(nullptr) {
    create(width, height, visible);
}

// Takes the record as it is, null included, and doesn't list it again: create did that when the
// record was made.
GWindow::GWindow(GWindowData* record) : gwd(record) {}

void GWindow::create(double width, double height, bool visible) {
    requireWindowSize(width, height);
    gwd = new GWindowData{width, height, "", "", false, nullptr, "#FFFFFF", 60, 0};
    windowRecords().push_back(gwd);
    gwd->contents = new GCompound();
    backend::createWindow(gwd, width, height, gwd->contents);
    setColor("BLACK");
    setVisible(visible);
}

const GWindowData& GWindow::answering(const char* operation) const {
    if (gwd == nullptr) {
        error(std::string(operation) + ": Window is not known");
    }
    return *gwd;
}

GWindowData& GWindow::record(const char* operation) const {
    answering(operation);
    forgetEmptied(gwd);
    if (closedWindows().count(gwd) != 0) {
        error(std::string(operation) +
              ": The window was closed: the program called close on it, and a closed window cannot be used "
              "again (make a new GWindow to draw in)");
    }
    return *gwd;
}

void GWindow::close() {
    closedWindows().insert(&record("close"));
    backend::closeWindow(gwd);
    backend::deleteWindow(gwd);
}

void GWindow::requestFocus() {
    record("requestFocus");
    backend::requestFocus(gwd);
}

void GWindow::clear() {
    record("clear").contents->removeAll();
    backend::clearWindow(gwd);
}

void GWindow::repaint() {
    record("repaint");
    backend::repaintWindow(gwd);
}

void GWindow::setVisible(bool flag) {
    record("setVisible").visible = flag;
}

bool GWindow::isVisible() const {
    return answering("isVisible").visible;
}

void GWindow::setTitle(const std::string& title) {
    record("setTitle").title = title;
    backend::setWindowTitle(gwd, title);
}

std::string GWindow::getTitle() const {
    return answering("getTitle").title;
}

double GWindow::getWidth() const {
    return answering("getWidth").width;
}

double GWindow::getHeight() const {
    return answering("getHeight").height;
}

void GWindow::setColor(const std::string& color) {
    // The window is checked first, so a handle without one says so whatever the colour.
    GWindowData& data = record("setColor");
    // Parsing finishes before the assignment, so a text that raises leaves the old colour in
    // place.
    data.color = formatColor(parseColor(color));
}

void GWindow::setColor(int rgb) {
    record("setColor").color = formatColor(rgb);
}

std::string GWindow::getColor() const {
    return answering("getColor").color;
}

void GWindow::setBackground(const std::string& color) {
    GWindowData& data = record("setBackground");
    int rgb = parseColor(color);
    // No colour at all leaves a canvas its white, as it has before any is set.
    data.background = formatColor(rgb == -1 ? 0xFFFFFF : rgb);
    backend::setWindowBackground(gwd, data.background);
}

void GWindow::setBackground(int rgb) {
    setBackground(formatColor(rgb));
}

std::string GWindow::getBackground() const {
    return answering("getBackground").background;
}

template <typename Shape>
void GWindow::paintFrame(const char* operation, double x, double y, double width, double height, bool filled) {
    record(operation);
    Shape shape(x, y, width, height);
    shape.setColor(gwd->color);
    if (filled) {
        shape.setFilled(true);
    }
    backend::draw(gwd, &shape);
}

void GWindow::drawLine(double x0, double y0, double x1, double y1) {
    record("drawLine");
    GLine line(x0, y0, x1, y1);
    line.setColor(gwd->color);
    backend::draw(gwd, &line);
}

void GWindow::drawLine(const GPoint& p0, const GPoint& p1) {
    drawLine(p0.getX(), p0.getY(), p1.getX(), p1.getY());
}

// Window y grows downward, so the sine term is subtracted to make positive angles turn
// counter-clockwise. From (100, 100) with r 50, angle 0 ends at (150, 100) and angle 90 at (100,
// 50).
GPoint GWindow::drawRay(double x0, double y0, double r, double angle) {
    double x1 = cosDeg(angle) * r + x0;
    double y1 = y0 - sinDeg(angle) * r;
    drawLine(x0, y0, x1, y1);
    return GPoint(x1, y1);
}

GPoint GWindow::drawRay(const GPoint& p0, double r, double angle) {
    return drawRay(p0.getX(), p0.getY(), r, angle);
}

void GWindow::drawRect(double x, double y, double width, double height) {
    paintFrame<GRect>("drawRect", x, y, width, height, false);
}

void GWindow::drawRect(const GRectangle& bounds) {
    drawRect(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

void GWindow::fillRect(double x, double y, double width, double height) {
    paintFrame<GRect>("fillRect", x, y, width, height, true);
}

void GWindow::fillRect(const GRectangle& bounds) {
    fillRect(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

void GWindow::drawOval(double x, double y, double width, double height) {
    paintFrame<GOval>("drawOval", x, y, width, height, false);
}

void GWindow::drawOval(const GRectangle& bounds) {
    drawOval(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

void GWindow::fillOval(double x, double y, double width, double height) {
    paintFrame<GOval>("fillOval", x, y, width, height, true);
}

void GWindow::fillOval(const GRectangle& bounds) {
    fillOval(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

void GWindow::draw(const GObject& gobj) {
    draw(&gobj);
}

void GWindow::draw(const GObject* gobj) {
    record("draw");
    backend::draw(gwd, gobj);
}

void GWindow::draw(GObject* gobj, double x, double y) {
    record("draw");
    gobj->setLocation(x, y);
    backend::draw(gwd, gobj);
}

void GWindow::add(GObject* gobj) {
    record("add").contents->add(gobj);
}

void GWindow::add(GObject* gobj, double x, double y) {
    record("add");
    gobj->setLocation(x, y);
    gwd->contents->add(gobj);
}

void GWindow::remove(GObject* gobj) {
    record("remove").contents->remove(gobj);
}

GObject* GWindow::getObjectAt(double x, double y) const {
    const GCompound* contents = answering("getObjectAt").contents;
    for (int i = contents->elementCount() - 1; i >= 0; i--) {
        GObject* gobj = contents->elementAt(i);
        if (gobj->contains(x, y)) {
            return gobj;
        }
    }
    return nullptr;
}

void GWindow::addToRegion(GObject* gobj, const std::string& region) {
    record("addToRegion");
    requireRegion("addToRegion", gobj, region);
    backend::addToRegion(gwd, gobj, region);
    enterRegion(gobj, gwd, region);
}

void GWindow::removeFromRegion(GObject* gobj, const std::string& region) {
    record("removeFromRegion");
    requireRegion("removeFromRegion", gobj, region);
    backend::removeFromRegion(gwd, gobj, region);
    leaveRegion(gobj, gwd, region);
}

void GWindow::setRegionAlignment(const std::string& region, const std::string& align) {
    record("setRegionAlignment");
    backend::setRegionAlignment(gwd, region, align);
}

void GWindow::setFrameRate(double framesPerSecond) {
    GWindowData& data = record("setFrameRate");
    if (!(framesPerSecond >= 0.1 && framesPerSecond <= 1000)) {
        std::ostringstream rate;
        rate << framesPerSecond;
        error("setFrameRate: a rate is from 0.1 to 1000 frames a second, not " + rate.str());
    }
    data.frameRate = framesPerSecond;
}

double GWindow::getFrameRate() const {
    return record("getFrameRate").frameRate;
}

void GWindow::nextFrame() {
    GWindowData& data = record("nextFrame");
    data.frameTime = backend::nextFrame(gwd, 1000 / data.frameRate);
}

double GWindow::getFrameTime() const {
    return record("getFrameTime").frameTime;
}

GPoint GWindow::getMouseLocation() const {
    record("getMouseLocation");
    PointReply at = backend::getMouseLocation(gwd);
    return GPoint(at.x, at.y);
}

double GWindow::getMouseX() const {
    record("getMouseX");
    return getMouseLocation().getX();
}

double GWindow::getMouseY() const {
    record("getMouseY");
    return getMouseLocation().getY();
}

void GWindow::savePicture(const std::string& filename) const {
    record("savePicture");
    backend::saveWindowPicture(gwd, filename);
}

// Compares record addresses, not sizes or titles; two handles without a window are equal.
bool GWindow::operator==(const GWindow& other) const {
    return gwd == other.gwd;
}

bool GWindow::operator!=(const GWindow& other) const {
    return gwd != other.gwd;
}

void pause(double milliseconds) {
    backend::pause(milliseconds);
}

double getScreenWidth() {
    return backend::getScreenWidth();
}

double getScreenHeight() {
    return backend::getScreenHeight();
}

void exitGraphics() {
    backend::exitGraphics();
}
