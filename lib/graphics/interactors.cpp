/*
 * Implements the controls as thin front ends to the platform layer. Each constructor first stores
 * its own fields through the initializer list and then asks the platform to create the control.
 * Labels, slider limits, the column count and the action command are kept here, so the text forms
 * need no query. Selection, slider value, typed text and chosen item are not cached; their getters
 * and setters go straight to the platform.
 */
#include "graphics/interactors.h"

#include <string>

#include "platform/platform.h"

// Only stores the command: the base part is built before the subclass constructor creates the
// control, so there is nothing yet to send it to.
GInteractor::GInteractor(const std::string& command) : actionCommand(command) {}

void GInteractor::setActionCommand(const std::string& command) {
    actionCommand = command;
    getPlatform()->setActionCommand(this, actionCommand);
}

std::string GInteractor::getActionCommand() const {
    return actionCommand;
}

GRectangle GInteractor::getBounds() const {
    // The size is asked for on every call, since layout may change it; only the location comes
    // from this object.
    GDimension size = getPlatform()->getSize(this);
    return GRectangle(x, y, size.getWidth(), size.getHeight());
}

GButton::GButton(const std::string& text) : GInteractor(text), label(text) {
    getPlatform()->createGButton(this, label);
}

std::string GButton::getType() const {
    return "GButton";
}

std::string GButton::toString() const {
    return "GButton(\"" + label + "\")";
}

GCheckBox::GCheckBox(const std::string& text) : GInteractor(text), label(text) {
    getPlatform()->createGCheckBox(this, label);
}

bool GCheckBox::isSelected() const {
    return getPlatform()->isSelected(this);
}

void GCheckBox::setSelected(bool selected) {
    getPlatform()->setSelected(this, selected);
}

std::string GCheckBox::getType() const {
    return "GCheckBox";
}

std::string GCheckBox::toString() const {
    return "GCheckBox(\"" + label + "\")";
}

GSlider::GSlider() : GSlider(0, 100, 50) {}

// The starting value is passed on but not stored, so getValue() has no local copy that could go
// stale.
GSlider::GSlider(int low, int high, int value) : GInteractor(""), min(low), max(high) {
    getPlatform()->createGSlider(this, min, max, value);
}

int GSlider::getValue() const {
    return getPlatform()->getValue(this);
}

void GSlider::setValue(int value) {
    getPlatform()->setValue(this, value);
}

std::string GSlider::getType() const {
    return "GSlider";
}

std::string GSlider::toString() const {
    return "GSlider(" + std::to_string(min) + ", " + std::to_string(max) + ")";
}

GTextField::GTextField(int columns) : GInteractor(""), nChars(columns) {
    getPlatform()->createGTextField(this, nChars);
}

std::string GTextField::getText() const {
    return getPlatform()->getText(this);
}

void GTextField::setText(const std::string& text) {
    getPlatform()->setText(this, text);
}

std::string GTextField::getType() const {
    return "GTextField";
}

std::string GTextField::toString() const {
    return "GTextField(" + std::to_string(nChars) + ")";
}

GChooser::GChooser() : GInteractor("") {
    getPlatform()->createGChooser(this);
}

void GChooser::addItem(const std::string& item) {
    getPlatform()->addItem(this, item);
}

std::string GChooser::getSelectedItem() const {
    return getPlatform()->getSelectedItem(this);
}

void GChooser::setSelectedItem(const std::string& item) {
    getPlatform()->setSelectedItem(this, item);
}

std::string GChooser::getType() const {
    return "GChooser";
}

std::string GChooser::toString() const {
    return "GChooser()";
}
