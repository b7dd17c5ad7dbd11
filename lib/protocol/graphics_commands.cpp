// The graphics model's commands: one function per back-end command. Each builds its line with the channel's
// encodings, sends it through tell or ask, which check it against the command table, and handles the reply
// its command awaits; none keeps any state beyond the three id tables, which map the ids the back end echoes
// in its events back to the client's objects.
//
// Table entries are made before the create command is sent: from the moment the back end knows an id it
// may report events that name it, and those are decoded during whatever read comes next.
#include "internal/protocol/graphics_commands.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/error.h"
#include "core/strings.h"
#include "internal/protocol/commands.h"
#include "internal/protocol/ids.h"
#include "internal/protocol/pixel_encoding.h"

namespace {

// A command line that starts with the id of the window, timer, object or sound at that address.
CommandLine withId(const char* name, const void* object) {
    CommandLine command(name);
    command.id(object);
    return command;
}

double realResult(const CommandLine& command) {
    return stringToReal(ask(command));
}

bool booleanResult(const CommandLine& command) {
    return ask(command) == "true";
}

// A reply that carries its own type name, so that an error text in its place can be told apart and raised.
std::string taggedResult(const CommandLine& command, const std::string& tag) {
    std::string result = ask(command);
    if (!startsWith(result, tag + "(")) {
        error(result);
    }
    return result;
}

const char renameFile[] = "rename the file, or its folder, without them";

// Tells the back end a command about the window, unless the window has left the window table: the person
// closed it and its closing has been handled (applyEventAction), the back end has forgotten it, and the
// program, which hears of the closing only from the event, goes on drawing on it as if it were there.
void tellWindow(const GWindowData* window, const CommandLine& command) {
    if (isWindowRegistered(window)) tell(command);
}

// An interactor's id leads the action events it fires back to it.
void enterSource(GObject* gobj) {
    sourceTable().put(idOf(gobj), gobj);
}

}  // namespace

namespace backend {

void createWindow(GWindowData* window, double width, double height, const GObject* topCompound) {
    windowTable().put(idOf(window), window);
    tell(withId("GWindow.create(", window).real(width).real(height).id(topCompound));
}

void deleteWindow(const GWindowData* window) {
    if (!isWindowRegistered(window)) return;
    windowTable().remove(idOf(window));
    tell(withId("GWindow.delete(", window));
}

void closeWindow(const GWindowData* window) {
    tellWindow(window, withId("GWindow.close(", window));
}

void requestFocus(const GWindowData* window) {
    tellWindow(window, withId("GWindow.requestFocus(", window));
}

void clearWindow(const GWindowData* window) {
    tellWindow(window, withId("GWindow.clear(", window));
}

void repaintWindow(const GWindowData* window) {
    tellWindow(window, withId("GWindow.repaint(", window));
}

void setWindowTitle(const GWindowData* window, const std::string& title) {
    tellWindow(window, withId("GWindow.setTitle(", window).escaped(title));
}

void saveWindowPicture(const GWindowData* window, const std::string& filename) {
    requireRaw(filename, "savePicture", "A file name", renameFile);
    if (!isWindowRegistered(window)) error("savePicture: The window was closed, so there is no picture to save");
    requireOk(ask(withId("GWindow.savePicture(", window).raw(filename, "savePicture")));
}

double nextFrame(const GWindowData* window, double periodMillis) {
    return realResult(withId("GWindow.nextFrame(", window).real(periodMillis));
}

PointReply getMouseLocation(const GWindowData* window) {
    return parsePoint(taggedResult(withId("GWindow.getMouseLocation(", window), "GPoint"));
}

void setWindowBackground(const GWindowData* window, const std::string& color) {
    tellWindow(window, withId("GWindow.setBackground(", window).raw(color, "setBackground"));
}

double getScreenWidth() {
    return realResult(CommandLine("GWindow.getScreenWidth("));
}

double getScreenHeight() {
    return realResult(CommandLine("GWindow.getScreenHeight("));
}

void draw(const GWindowData* window, const GObject* gobj) {
    tellWindow(window, withId("GWindow.draw(", window).id(gobj));
}

void setRegionAlignment(const GWindowData* window, const std::string& region, const std::string& align) {
    tellWindow(window, withId("GWindow.setRegionAlignment(", window)
                           .raw(region, "setRegionAlignment")
                           .raw(align, "setRegionAlignment"));
}

void addToRegion(const GWindowData* window, const GObject* gobj, const std::string& region) {
    tellWindow(window, withId("GWindow.addToRegion(", window).id(gobj).raw(region, "addToRegion"));
}

void removeFromRegion(const GWindowData* window, const GObject* gobj, const std::string& region) {
    tellWindow(window, withId("GWindow.removeFromRegion(", window).id(gobj).raw(region, "removeFromRegion"));
}

void pause(double milliseconds) {
    requireOk(ask(CommandLine("GTimer.pause(").real(milliseconds)));
}

void exitGraphics() {
    // What the program has written so far reaches the console before the back end is told to shut down.
    std::cout.flush();
    tell(CommandLine("GWindow.exitGraphics("));
    std::fflush(nullptr);
    std::_Exit(finishBackEnd() == 0 ? 0 : 1);
}

void createTimer(GTimerData* timer, double delay) {
    timerTable().put(idOf(timer), timer);
    tell(withId("GTimer.create(", timer).real(delay));
}

void deleteTimer(const GTimerData* timer) {
    timerTable().remove(idOf(timer));
    tell(withId("GTimer.deleteTimer(", timer));
}

void startTimer(const GTimerData* timer) {
    tell(withId("GTimer.startTimer(", timer));
}

void stopTimer(const GTimerData* timer) {
    tell(withId("GTimer.stopTimer(", timer));
}

void createSound(const Sound* sound, const std::string& filename) {
    requireRaw(filename, "Sound", "A file name", renameFile);
    requireOk(ask(withId("Sound.create(", sound).raw(filename, "createSound")));
}

void deleteSound(const Sound* sound) {
    tell(withId("Sound.delete(", sound));
}

void playSound(const Sound* sound) {
    tell(withId("Sound.play(", sound));
}

void deleteObject(const GObject* gobj) {
    tell(withId("GObject.delete(", gobj));
}

void addToCompound(const GObject* compound, const GObject* gobj) {
    tell(withId("GCompound.add(", compound).id(gobj));
}

void removeObject(const GObject* gobj) {
    tell(withId("GObject.remove(", gobj));
}

void sendForward(const GObject* gobj) {
    tell(withId("GObject.sendForward(", gobj));
}

void sendToFront(const GObject* gobj) {
    tell(withId("GObject.sendToFront(", gobj));
}

void sendBackward(const GObject* gobj) {
    tell(withId("GObject.sendBackward(", gobj));
}

void sendToBack(const GObject* gobj) {
    tell(withId("GObject.sendToBack(", gobj));
}

void setVisible(const GObject* gobj, bool flag) {
    tell(withId("GObject.setVisible(", gobj).boolean(flag));
}

void setColor(const GObject* gobj, const std::string& color) {
    tell(withId("GObject.setColor(", gobj).raw(color, "setColor"));
}

void setFillColor(const GObject* gobj, const std::string& color) {
    tell(withId("GObject.setFillColor(", gobj).raw(color, "setFillColor"));
}

void setFilled(const GObject* gobj, bool flag) {
    tell(withId("GObject.setFilled(", gobj).boolean(flag));
}

void scale(const GObject* gobj, double sx, double sy) {
    tell(withId("GObject.scale(", gobj).real(sx).real(sy));
}

void rotate(const GObject* gobj, double angle) {
    tell(withId("GObject.rotate(", gobj).real(angle));
}

bool contains(const GObject* gobj, double x, double y) {
    return booleanResult(withId("GObject.contains(", gobj).real(x).real(y));
}

RectangleReply getBounds(const GObject* gobj) {
    return parseRectangle(taggedResult(withId("GObject.getBounds(", gobj), "GRectangle"));
}

void setLineWidth(const GObject* gobj, double lineWidth) {
    tell(withId("GObject.setLineWidth(", gobj).real(lineWidth));
}

void setLocation(const GObject* gobj, double x, double y) {
    tell(withId("GObject.setLocation(", gobj).real(x).real(y));
}

void setSize(const GObject* gobj, double width, double height) {
    tell(withId("GObject.setSize(", gobj).real(width).real(height));
}

void createGRect(const GObject* gobj, double width, double height) {
    tell(withId("GRect.create(", gobj).real(width).real(height));
}

void createGRoundRect(const GObject* gobj, double width, double height, double corner) {
    tell(withId("GRoundRect.create(", gobj).real(width).real(height).real(corner));
}

void createG3DRect(const GObject* gobj, double width, double height, bool raised) {
    tell(withId("G3DRect.create(", gobj).real(width).real(height).boolean(raised));
}

void setRaised(const GObject* gobj, bool raised) {
    tell(withId("G3DRect.setRaised(", gobj).boolean(raised));
}

void createGOval(const GObject* gobj, double width, double height) {
    tell(withId("GOval.create(", gobj).real(width).real(height));
}

void createGArc(const GObject* gobj, double width, double height, double start, double sweep) {
    tell(withId("GArc.create(", gobj).real(width).real(height).real(start).real(sweep));
}

void setStartAngle(const GObject* gobj, double angle) {
    tell(withId("GArc.setStartAngle(", gobj).real(angle));
}

void setSweepAngle(const GObject* gobj, double angle) {
    tell(withId("GArc.setSweepAngle(", gobj).real(angle));
}

void setFrameRectangle(const GObject* gobj, double x, double y, double width, double height) {
    tell(withId("GArc.setFrameRectangle(", gobj).real(x).real(y).real(width).real(height));
}

void createGLine(const GObject* gobj, double x0, double y0, double x1, double y1) {
    tell(withId("GLine.create(", gobj).real(x0).real(y0).real(x1).real(y1));
}

void setStartPoint(const GObject* gobj, double x, double y) {
    tell(withId("GLine.setStartPoint(", gobj).real(x).real(y));
}

void setEndPoint(const GObject* gobj, double x, double y) {
    tell(withId("GLine.setEndPoint(", gobj).real(x).real(y));
}

void createGPolygon(const GObject* gobj) {
    tell(withId("GPolygon.create(", gobj));
}

void addVertex(const GObject* gobj, double x, double y) {
    tell(withId("GPolygon.addVertex(", gobj).real(x).real(y));
}

void createGCompound(const GObject* gobj) {
    tell(withId("GCompound.create(", gobj));
}

SizeReply createGImage(const GObject* gobj, const std::string& filename) {
    requireRaw(filename, "GImage", "A file name", renameFile);
    return parseDimension(taggedResult(withId("GImage.create(", gobj).raw(filename, "createGImage"), "GDimension"));
}

void createBlankImage(const GObject* gobj, int width, int height, int color) {
    tell(withId("GImage.createBlank(", gobj).integer(width).integer(height).integer(color));
}

void setImagePixels(const GObject* gobj, const Grid<int>& pixels, int x, int y, int width, int height) {
    tell(withId("GImage.setPixels(", gobj)
             .integer(x)
             .integer(y)
             .integer(width)
             .integer(height)
             .raw(encodePixels(pixels, x, y, width, height), "setPixels"));
}

Grid<int> getImagePixels(const GObject* gobj) {
    return parsePixels(ask(withId("GImage.getPixels(", gobj)), "getPixels");
}

void saveImage(const GObject* gobj, const std::string& filename) {
    requireRaw(filename, "save", "A file name", renameFile);
    requireOk(ask(withId("GImage.save(", gobj).raw(filename, "save")));
}

// The create command carries its text raw; a text that form cannot carry arrives whole through setLabel's
// escaped form right after, before anything measures the label.
void createGLabel(const GObject* gobj, const std::string& label) {
    bool raw = CommandLine::carriesRaw(label);
    tell(withId("GLabel.create(", gobj).raw(raw ? label : "", "createGLabel"));
    if (!raw) {
        setLabel(gobj, label);
    }
}

void setLabel(const GObject* gobj, const std::string& label) {
    tell(withId("GLabel.setLabel(", gobj).escaped(label));
}

void setFont(const GObject* gobj, const std::string& font) {
    requireRaw(font, "setFont", "A font", "name one as family-style-size, such as Serif-bold-20");
    tell(withId("GLabel.setFont(", gobj).raw(font, "setFont"));
}

double getFontAscent(const GObject* gobj) {
    return realResult(withId("GLabel.getFontAscent(", gobj));
}

double getFontDescent(const GObject* gobj) {
    return realResult(withId("GLabel.getFontDescent(", gobj));
}

SizeReply getGLabelSize(const GObject* gobj) {
    return parseDimension(ask(withId("GLabel.getGLabelSize(", gobj)));
}

void setActionCommand(const GObject* gobj, const std::string& cmd) {
    tell(withId("GInteractor.setActionCommand(", gobj).escaped(cmd));
}

SizeReply getSize(const GObject* gobj) {
    return parseDimension(ask(withId("GInteractor.getSize(", gobj)));
}

void createGButton(GObject* gobj, const std::string& label) {
    enterSource(gobj);
    tell(withId("GButton.create(", gobj).escaped(label));
}

void createGCheckBox(GObject* gobj, const std::string& label) {
    enterSource(gobj);
    tell(withId("GCheckBox.create(", gobj).escaped(label));
}

bool isSelected(const GObject* gobj) {
    return booleanResult(withId("GCheckBox.isSelected(", gobj));
}

void setSelected(const GObject* gobj, bool state) {
    tell(withId("GCheckBox.setSelected(", gobj).boolean(state));
}

void createGSlider(GObject* gobj, int min, int max, int value) {
    enterSource(gobj);
    tell(withId("GSlider.create(", gobj).integer(min).integer(max).integer(value));
}

int getValue(const GObject* gobj) {
    return stringToInteger(ask(withId("GSlider.getValue(", gobj)));
}

// The back end tells this command from getValue by its second argument.
void setValue(const GObject* gobj, int value) {
    tell(withId("GSlider.getValue(", gobj).integer(value));
}

void createGTextField(GObject* gobj, int nChars) {
    enterSource(gobj);
    tell(withId("GTextField.create(", gobj).integer(nChars));
}

std::string getText(const GObject* gobj) {
    return ask(withId("GTextField.getText(", gobj));
}

void setText(const GObject* gobj, const std::string& str) {
    tell(withId("GTextField.setText(", gobj).escaped(str));
}

void createGChooser(GObject* gobj) {
    enterSource(gobj);
    tell(withId("GChooser.create(", gobj));
}

void addItem(const GObject* gobj, const std::string& item) {
    tell(withId("GChooser.addItem(", gobj).escaped(item));
}

std::string getSelectedItem(const GObject* gobj) {
    return ask(withId("GChooser.getSelectedItem(", gobj));
}

void setSelectedItem(const GObject* gobj, const std::string& item) {
    tell(withId("GChooser.setSelectedItem(", gobj).escaped(item));
}

}  // namespace backend
