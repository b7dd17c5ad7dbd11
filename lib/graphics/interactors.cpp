// The interactors: buttons, check boxes, sliders, text fields and choosers. Their state (what is ticked,
// typed, chosen or set) and their size live in the back end, so each query asks it and each change tells
// it; the client keeps only what it was made with and the action command. Creating one enters it in the id
// table of event sources, so that its action events find it.
#include "graphics/interactors.h"

#include <string>

#include "core/error.h"
#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"

// Only stores the command: the base part is built before the subclass constructor creates the
// control, so there is nothing yet to send it to.
GInteractor::GInteractor(const std::string& command) : actionCommand(command) {}

void GInteractor::setActionCommand(const std::string& command) {
    actionCommand = command;
    backend::setActionCommand(this, actionCommand);
}

std::string GInteractor::getActionCommand() const {
    return actionCommand;
}

GRectangle GInteractor::getBounds() const {
    GDimension size = dimensionOf(backend::getSize(this));
    return GRectangle(x, y, size.getWidth(), size.getHeight());
}

GButton::GButton(const std::string& text) : GInteractor(text), label(text) {
    backend::createGButton(this, label);
}

std::string GButton::getType() const {
    return "GButton";
}

std::string GButton::toString() const {
    return "GButton(\"" + label + "\")";
}

GCheckBox::GCheckBox(const std::string& text) : GInteractor(text), label(text) {
    backend::createGCheckBox(this, label);
}

bool GCheckBox::isSelected() const {
    return backend::isSelected(this);
}

void GCheckBox::setSelected(bool selected) {
    backend::setSelected(this, selected);
}

std::string GCheckBox::getType() const {
    return "GCheckBox";
}

std::string GCheckBox::toString() const {
    return "GCheckBox(\"" + label + "\")";
}

GSlider::GSlider() : GSlider(0, 100, 50) {}

GSlider::GSlider(int low, int high, int value) : GInteractor(""), min(low), max(high) {
    backend::createGSlider(this, min, max, value);
}

int GSlider::getValue() const {
    return backend::getValue(this);
}

void GSlider::setValue(int value) {
    backend::setValue(this, value);
}

std::string GSlider::getType() const {
    return "GSlider";
}

std::string GSlider::toString() const {
    return "GSlider(" + std::to_string(min) + ", " + std::to_string(max) + ")";
}

GTextField::GTextField(int columns) : GInteractor(""), nChars(columns) {
    // Wider than a screen, a field would only make its window too large to show.
    if (columns < 1 || columns > 1000) {
        error("GTextField: a text field is from 1 to 1000 characters wide, not " + std::to_string(columns));
    }
    backend::createGTextField(this, nChars);
}

std::string GTextField::getText() const {
    return backend::getText(this);
}

void GTextField::setText(const std::string& text) {
    backend::setText(this, text);
}

std::string GTextField::getType() const {
    return "GTextField";
}

std::string GTextField::toString() const {
    return "GTextField(" + std::to_string(nChars) + ")";
}

GChooser::GChooser() : GInteractor("") {
    backend::createGChooser(this);
}

void GChooser::addItem(const std::string& item) {
    backend::addItem(this, item);
}

std::string GChooser::getSelectedItem() const {
    return backend::getSelectedItem(this);
}

void GChooser::setSelectedItem(const std::string& item) {
    backend::setSelectedItem(this, item);
}

std::string GChooser::getType() const {
    return "GChooser";
}

std::string GChooser::toString() const {
    return "GChooser()";
}
