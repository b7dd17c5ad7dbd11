/*
 * Passes each control's construction, reads and writes on to the platform object, with the control
 * itself as the key. Nothing is cached here: text, selection, value and size are asked for at
 * every call, so a getter sees what a person has just changed. Each constructor creates the back
 * end's control first, because the later calls refer to it.
 */
#include "controls.h"

void Control::setActionCommand(const std::string& command) {
    getPlatform()->setActionCommand(this, command);
}

GRectangle Control::getBounds() const {
    GDimension size = getPlatform()->getSize(this);
    return GRectangle(getX(), getY(), size.getWidth(), size.getHeight());
}

// The virtual getType supplies the name, so a Button gives "GButton()".
std::string Control::toString() const {
    return getType() + "()";
}

Button::Button(const std::string& label) {
    getPlatform()->createGButton(this, label);
}

std::string Button::getType() const {
    return "GButton";
}

CheckBox::CheckBox(const std::string& label) {
    getPlatform()->createGCheckBox(this, label);
}

std::string CheckBox::getType() const {
    return "GCheckBox";
}

bool CheckBox::isSelected() const {
    return getPlatform()->isSelected(this);
}

void CheckBox::setSelected(bool selected) {
    getPlatform()->setSelected(this, selected);
}

Slider::Slider(int min, int max, int value) {
    getPlatform()->createGSlider(this, min, max, value);
}

std::string Slider::getType() const {
    return "GSlider";
}

int Slider::getValue() const {
    return getPlatform()->getValue(this);
}

TextField::TextField(int columns) {
    getPlatform()->createGTextField(this, columns);
}

std::string TextField::getType() const {
    return "GTextField";
}

std::string TextField::getText() const {
    return getPlatform()->getText(this);
}

void TextField::setText(const std::string& text) {
    getPlatform()->setText(this, text);
}

// The chooser must exist before addItem can name it. Items go in one by one, in the order given.
Chooser::Chooser(std::initializer_list<std::string> items) {
    getPlatform()->createGChooser(this);
    for (const std::string& item : items) {
        getPlatform()->addItem(this, item);
    }
}

std::string Chooser::getType() const {
    return "GChooser";
}

std::string Chooser::getSelectedItem() const {
    return getPlatform()->getSelectedItem(this);
}
