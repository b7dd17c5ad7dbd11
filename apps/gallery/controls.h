#ifndef KIV_GALLERY_CONTROLS_H
#define KIV_GALLERY_CONTROLS_H

#include <initializer_list>
#include <string>

#include "kiv.h"

// The five controls the back end can show, on top of the platform's interactor commands. Each control is
// a graphical object, so the back end knows it by its address, and it goes into one of a window's border
// regions with addToRegion. A person's change to a control fires an action event carrying the control's
// action command; a change the program makes fires nothing.
class Control : public GObject {
public:
    // The text that the control's action events carry.
    void setActionCommand(const std::string& command);

    // The size is the back end's, which lays the control out.
    GRectangle getBounds() const override;
    std::string toString() const override;

protected:
    Control() = default;
};

// A push button showing the label.
class Button : public Control {
public:
    explicit Button(const std::string& label);
    std::string getType() const override;
};

// A box with the label beside it, ticked or not; unticked at first.
class CheckBox : public Control {
public:
    explicit CheckBox(const std::string& label);
    std::string getType() const override;

    bool isSelected() const;
    void setSelected(bool selected);
};

// A knob that slides over the whole numbers from min to max.
class Slider : public Control {
public:
    Slider(int min, int max, int value);
    std::string getType() const override;

    int getValue() const;
};

// A line of text that a person can edit, wide enough for that many characters; Enter fires its action.
class TextField : public Control {
public:
    explicit TextField(int columns);
    std::string getType() const override;

    std::string getText() const;
    void setText(const std::string& text);
};

// A drop-down list of items; the first one is selected at first.
class Chooser : public Control {
public:
    Chooser(std::initializer_list<std::string> items);
    std::string getType() const override;

    std::string getSelectedItem() const;
};

#endif
