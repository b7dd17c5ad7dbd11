// The command catalogue: one Platform operation per back-end command. Each builds its line with the
// channel's encodings, sends it through tell or ask, which check it against the command table, and handles
// the reply its command awaits; none keeps any state beyond the
// three id tables, which map the ids the back end echoes in its events back to the client's objects.
//
// Table entries are made before the create command is sent: from the moment the back end knows an id it
// may report events that name it, and those are decoded during whatever read comes next.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "core/error.h"
#include "core/strings.h"
#include "internal/arguments.h"
#include "internal/channel.h"
#include "internal/commands.h"
#include "internal/ids.h"
#include "internal/records.h"
#include "platform/platform.h"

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

// An interactor's id leads the action events it fires back to it.
void enterSource(GObject* gobj) {
    sourceTable().put(idOf(gobj), gobj);
}

} // namespace

// The tables are made on first use and never destroyed: windows, timers and objects that live in static
// storage are created and destroyed in an order this file does not control, and each of them may still
// enter or leave a table on its way.
HashMap<std::string, GWindowData*>& windowTable() {
    static HashMap<std::string, GWindowData*>* table = new HashMap<std::string, GWindowData*>();
    return *table;
}

HashMap<std::string, GTimerData*>& timerTable() {
    static HashMap<std::string, GTimerData*>* table = new HashMap<std::string, GTimerData*>();
    return *table;
}

HashMap<std::string, GObject*>& sourceTable() {
    static HashMap<std::string, GObject*>* table = new HashMap<std::string, GObject*>();
    return *table;
}

std::string idOf(const void* object) {
    std::ostringstream text;
    text << object;
    return text.str();
}

bool isTimerRegistered(const GTimerData* gtd) {
    return gtd != nullptr && timerTable().get(idOf(gtd)) == gtd;
}

void Platform::createWindow(const GWindow& gw, double width, double height, const GObject* topCompound) {
    windowTable().put(idOf(recordOf(gw)), recordOf(gw));
    tell(withId("GWindow.create(", recordOf(gw)).real(width).real(height).id(topCompound));
}

void Platform::deleteWindow(const GWindow& gw) {
    windowTable().remove(idOf(recordOf(gw)));
    tell(withId("GWindow.delete(", recordOf(gw)));
}

void Platform::closeWindow(const GWindow& gw) {
    tell(withId("GWindow.close(", recordOf(gw)));
}

void Platform::requestFocus(const GWindow& gw) {
    tell(withId("GWindow.requestFocus(", recordOf(gw)));
}

void Platform::clearWindow(const GWindow& gw) {
    tell(withId("GWindow.clear(", recordOf(gw)));
}

void Platform::repaintWindow(const GWindow& gw) {
    tell(withId("GWindow.repaint(", recordOf(gw)));
}

void Platform::setWindowTitle(const GWindow& gw, std::string title) {
    tell(withId("GWindow.setTitle(", recordOf(gw)).escaped(title));
}

double Platform::getScreenWidth() {
    return realResult(CommandLine("GWindow.getScreenWidth("));
}

double Platform::getScreenHeight() {
    return realResult(CommandLine("GWindow.getScreenHeight("));
}

void Platform::draw(const GWindow& gw, const GObject* gobj) {
    tell(withId("GWindow.draw(", recordOf(gw)).id(gobj));
}

void Platform::setRegionAlignment(const GWindow& gw, std::string region, std::string align) {
    tell(withId("GWindow.setRegionAlignment(", recordOf(gw))
             .raw(region, "setRegionAlignment")
             .raw(align, "setRegionAlignment"));
}

void Platform::addToRegion(const GWindow& gw, const GObject* gobj, std::string region) {
    tell(withId("GWindow.addToRegion(", recordOf(gw)).id(gobj).raw(region, "addToRegion"));
}

void Platform::removeFromRegion(const GWindow& gw, const GObject* gobj, std::string region) {
    tell(withId("GWindow.removeFromRegion(", recordOf(gw)).id(gobj).raw(region, "removeFromRegion"));
}

void Platform::pause(double milliseconds) {
    requireOk(ask(CommandLine("GTimer.pause(").real(milliseconds)));
}

void Platform::exitGraphics() {
    // What the program has written so far reaches the console before the back end is told to shut down.
    std::cout.flush();
    tell(CommandLine("GWindow.exitGraphics("));
    std::fflush(nullptr);
    std::_Exit(0);
}

void Platform::setWindowVisible(const GWindow& /*gw*/, bool /*flag*/) {}

void Platform::createTimer(const GTimer& timer, double delay) {
    timerTable().put(idOf(recordOf(timer)), recordOf(timer));
    tell(withId("GTimer.create(", recordOf(timer)).real(delay));
}

void Platform::deleteTimer(const GTimer& timer) {
    timerTable().remove(idOf(recordOf(timer)));
    tell(withId("GTimer.deleteTimer(", recordOf(timer)));
}

void Platform::startTimer(const GTimer& timer) {
    tell(withId("GTimer.startTimer(", recordOf(timer)));
}

void Platform::stopTimer(const GTimer& timer) {
    tell(withId("GTimer.stopTimer(", recordOf(timer)));
}

void Platform::createSound(const Sound* sound, std::string filename) {
    requireRaw(filename, "Sound", "A file name", renameFile);
    requireOk(ask(withId("Sound.create(", sound).raw(filename, "createSound")));
}

void Platform::deleteSound(const Sound* sound) {
    tell(withId("Sound.delete(", sound));
}

void Platform::playSound(const Sound* sound) {
    tell(withId("Sound.play(", sound));
}

void Platform::deleteObject(const GObject* gobj) {
    tell(withId("GObject.delete(", gobj));
}

void Platform::addToCompound(const GObject* compound, const GObject* gobj) {
    tell(withId("GCompound.add(", compound).id(gobj));
}

void Platform::removeObject(const GObject* gobj) {
    tell(withId("GObject.remove(", gobj));
}

void Platform::sendForward(const GObject* gobj) {
    tell(withId("GObject.sendForward(", gobj));
}

void Platform::sendToFront(const GObject* gobj) {
    tell(withId("GObject.sendToFront(", gobj));
}

void Platform::sendBackward(const GObject* gobj) {
    tell(withId("GObject.sendBackward(", gobj));
}

void Platform::sendToBack(const GObject* gobj) {
    tell(withId("GObject.sendToBack(", gobj));
}

void Platform::setVisible(const GObject* gobj, bool flag) {
    tell(withId("GObject.setVisible(", gobj).boolean(flag));
}

void Platform::setColor(const GObject* gobj, std::string color) {
    tell(withId("GObject.setColor(", gobj).raw(color, "setColor"));
}

void Platform::setFillColor(const GObject* gobj, std::string color) {
    tell(withId("GObject.setFillColor(", gobj).raw(color, "setFillColor"));
}

void Platform::setFilled(const GObject* gobj, bool flag) {
    tell(withId("GObject.setFilled(", gobj).boolean(flag));
}

void Platform::scale(const GObject* gobj, double sx, double sy) {
    tell(withId("GObject.scale(", gobj).real(sx).real(sy));
}

void Platform::rotate(const GObject* gobj, double angle) {
    tell(withId("GObject.rotate(", gobj).real(angle));
}

bool Platform::contains(const GObject* gobj, double x, double y) {
    return booleanResult(withId("GObject.contains(", gobj).real(x).real(y));
}

GRectangle Platform::getBounds(const GObject* gobj) {
    return parseRectangle(taggedResult(withId("GObject.getBounds(", gobj), "GRectangle"));
}

void Platform::setLineWidth(const GObject* gobj, double lineWidth) {
    tell(withId("GObject.setLineWidth(", gobj).real(lineWidth));
}

void Platform::setLocation(const GObject* gobj, double x, double y) {
    tell(withId("GObject.setLocation(", gobj).real(x).real(y));
}

void Platform::setSize(const GObject* gobj, double width, double height) {
    tell(withId("GObject.setSize(", gobj).real(width).real(height));
}

void Platform::createGRect(const GObject* gobj, double width, double height) {
    tell(withId("GRect.create(", gobj).real(width).real(height));
}

void Platform::createGRoundRect(const GObject* gobj, double width, double height, double corner) {
    tell(withId("GRoundRect.create(", gobj).real(width).real(height).real(corner));
}

void Platform::createG3DRect(const GObject* gobj, double width, double height, bool raised) {
    tell(withId("G3DRect.create(", gobj).real(width).real(height).boolean(raised));
}

void Platform::setRaised(const GObject* gobj, bool raised) {
    tell(withId("G3DRect.setRaised(", gobj).boolean(raised));
}

void Platform::createGOval(const GObject* gobj, double width, double height) {
    tell(withId("GOval.create(", gobj).real(width).real(height));
}

void Platform::createGArc(const GObject* gobj, double width, double height, double start, double sweep) {
    tell(withId("GArc.create(", gobj).real(width).real(height).real(start).real(sweep));
}

void Platform::setStartAngle(const GObject* gobj, double angle) {
    tell(withId("GArc.setStartAngle(", gobj).real(angle));
}

void Platform::setSweepAngle(const GObject* gobj, double angle) {
    tell(withId("GArc.setSweepAngle(", gobj).real(angle));
}

void Platform::setFrameRectangle(const GObject* gobj, double x, double y, double width, double height) {
    tell(withId("GArc.setFrameRectangle(", gobj).real(x).real(y).real(width).real(height));
}

void Platform::createGLine(const GObject* gobj, double x0, double y0, double x1, double y1) {
    tell(withId("GLine.create(", gobj).real(x0).real(y0).real(x1).real(y1));
}

void Platform::setStartPoint(const GObject* gobj, double x, double y) {
    tell(withId("GLine.setStartPoint(", gobj).real(x).real(y));
}

void Platform::setEndPoint(const GObject* gobj, double x, double y) {
    tell(withId("GLine.setEndPoint(", gobj).real(x).real(y));
}

void Platform::createGPolygon(const GObject* gobj) {
    tell(withId("GPolygon.create(", gobj));
}

void Platform::addVertex(const GObject* gobj, double x, double y) {
    tell(withId("GPolygon.addVertex(", gobj).real(x).real(y));
}

void Platform::createGCompound(const GObject* gobj) {
    tell(withId("GCompound.create(", gobj));
}

GDimension Platform::createGImage(const GObject* gobj, std::string filename) {
    requireRaw(filename, "GImage", "A file name", renameFile);
    return parseDimension(taggedResult(withId("GImage.create(", gobj).raw(filename, "createGImage"),
                                       "GDimension"));
}

// The create command carries its text raw; a text that form cannot carry arrives whole through setLabel's
// escaped form right after, before anything measures the label.
void Platform::createGLabel(const GObject* gobj, std::string label) {
    bool raw = CommandLine::carriesRaw(label);
    tell(withId("GLabel.create(", gobj).raw(raw ? label : "", "createGLabel"));
    if (!raw) {
        setLabel(gobj, label);
    }
}

void Platform::setLabel(const GObject* gobj, std::string label) {
    tell(withId("GLabel.setLabel(", gobj).escaped(label));
}

void Platform::setFont(const GObject* gobj, std::string font) {
    requireRaw(font, "setFont", "A font", "name one as family-style-size, such as Serif-bold-20");
    tell(withId("GLabel.setFont(", gobj).raw(font, "setFont"));
}

double Platform::getFontAscent(const GObject* gobj) {
    return realResult(withId("GLabel.getFontAscent(", gobj));
}

double Platform::getFontDescent(const GObject* gobj) {
    return realResult(withId("GLabel.getFontDescent(", gobj));
}

GDimension Platform::getGLabelSize(const GObject* gobj) {
    return parseDimension(ask(withId("GLabel.getGLabelSize(", gobj)));
}

void Platform::setActionCommand(const GObject* gobj, std::string cmd) {
    tell(withId("GInteractor.setActionCommand(", gobj).escaped(cmd));
}

GDimension Platform::getSize(const GObject* gobj) {
    return parseDimension(ask(withId("GInteractor.getSize(", gobj)));
}

void Platform::createGButton(GObject* gobj, std::string label) {
    enterSource(gobj);
    tell(withId("GButton.create(", gobj).escaped(label));
}

void Platform::createGCheckBox(GObject* gobj, std::string label) {
    enterSource(gobj);
    tell(withId("GCheckBox.create(", gobj).escaped(label));
}

bool Platform::isSelected(const GObject* gobj) {
    return booleanResult(withId("GCheckBox.isSelected(", gobj));
}

void Platform::setSelected(const GObject* gobj, bool state) {
    tell(withId("GCheckBox.setSelected(", gobj).boolean(state));
}

void Platform::createGSlider(GObject* gobj, int min, int max, int value) {
    enterSource(gobj);
    tell(withId("GSlider.create(", gobj).integer(min).integer(max).integer(value));
}

int Platform::getValue(const GObject* gobj) {
    return stringToInteger(ask(withId("GSlider.getValue(", gobj)));
}

// The back end tells this command from getValue by its second argument.
void Platform::setValue(const GObject* gobj, int value) {
    tell(withId("GSlider.getValue(", gobj).integer(value));
}

void Platform::createGTextField(GObject* gobj, int nChars) {
    enterSource(gobj);
    tell(withId("GTextField.create(", gobj).integer(nChars));
}

std::string Platform::getText(const GObject* gobj) {
    return ask(withId("GTextField.getText(", gobj));
}

void Platform::setText(const GObject* gobj, std::string str) {
    tell(withId("GTextField.setText(", gobj).escaped(str));
}

void Platform::createGChooser(GObject* gobj) {
    enterSource(gobj);
    tell(withId("GChooser.create(", gobj));
}

void Platform::addItem(const GObject* gobj, std::string item) {
    tell(withId("GChooser.addItem(", gobj).escaped(item));
}

std::string Platform::getSelectedItem(const GObject* gobj) {
    return ask(withId("GChooser.getSelectedItem(", gobj));
}

void Platform::setSelectedItem(const GObject* gobj, std::string item) {
    tell(withId("GChooser.setSelectedItem(", gobj).escaped(item));
}
