#ifndef KIV_GRAPHICS_INTERACTORS_H
#define KIV_GRAPHICS_INTERACTORS_H

#include <string>

#include "graphics/objects.h"

/// \file
/// The controls a person works with: buttons, check boxes, sliders, text fields and choosers. Each is a
/// graphical object that the back end shows as a real control, either in one of a window's border regions
/// (GWindow::addToRegion with "NORTH", "SOUTH", "EAST" or "WEST") or on the window's canvas at its location
/// (GWindow::add).
///
/// When a person uses a control (clicks the button, ticks the box, moves the slider, chooses an item, presses
/// Enter in the text field), the back end reports an action event: its getSource() is the control, so
///
///     GActionEvent e = waitForEvent(ACTION_EVENT);
///     if (e.getSource() == &button) ...
///
/// tells the controls apart, and its getActionCommand() is the control's action command. A change the
/// program makes itself (setSelected, setValue, setText, setSelectedItem) fires no event. A control that is
/// destroyed takes itself out of the action events still waiting in the queue: those give a null source.
///
/// In the comments below, id stands for the control's id as the back end knows it. What a control holds now
/// (ticked or not, the slider's value, the typed text, the chosen item) lives in the back end, where the
/// person changes it, so those queries ask the back end every time.
/// \addtogroup interactors
/// @{

/// What every control shares: its action command, and the size the window gives it.
///
/// \exampledraws{GInteractor}
class GInteractor : public GObject {
public:
    /// Stores the text and sends GInteractor.setActionCommand(id, "command") with the text escaped; the
    /// action events the control fires from then on carry it.
    void setActionCommand(const std::string& command);
    /// The action command: as last set, or until then the label for a button or a check box and the empty
    /// text for the others, as the back end starts them. Sends nothing.
    std::string getActionCommand() const;

    /// The location and the back end's size for the control: sends GInteractor.getSize(id) and reads
    /// GDimension(width, height); a reply of any other form raises the token scanner's error. getWidth,
    /// getHeight, getSize and contains ask the same way. In a border region the window lays the control out,
    /// so there the location (which setLocation changes) is not where it is shown.
    GRectangle getBounds() const override;

protected:
    // Only the library's own subclasses use these, so the manual leaves them out.
    /// \cond
    explicit GInteractor(const std::string& actionCommand);
    /// \endcond

private:
    std::string actionCommand;
};

/// A push button showing its label.
///
/// \exampledraws{GButton}
///
/// Its action command starts as the label.
class GButton : public GInteractor {
public:
    /// A button showing the label. Sends GButton.create(id, "label") with the label escaped.
    explicit GButton(const std::string& label);

    /// "GButton"; sends nothing.
    std::string getType() const override;
    /// GButton("label"), the label unescaped; sends nothing.
    std::string toString() const override;

private:
    std::string label;
};

/// A box with its label beside it, which a person ticks and unticks; unticked at first.
///
/// \exampledraws{GCheckBox}
///
/// Its action command starts as the label; a person's tick or untick fires it.
class GCheckBox : public GInteractor {
public:
    /// An unticked box with the label beside it. Sends GCheckBox.create(id, "label") with the label escaped.
    explicit GCheckBox(const std::string& label);

    /// Sends GCheckBox.isSelected(id) and returns true when the reply is exactly "true", false for any other.
    bool isSelected() const;
    /// Sends GCheckBox.setSelected(id, true) or (id, false); fires no event.
    void setSelected(bool selected);

    /// "GCheckBox"; sends nothing.
    std::string getType() const override;
    /// GCheckBox("label"), the label unescaped; sends nothing.
    std::string toString() const override;

private:
    std::string label;
};

/// A knob that a person slides over the whole numbers from min to max.
///
/// \exampledraws{GSlider}
///
/// Its action command starts empty; every move a person makes fires it, many times during one drag.
class GSlider : public GInteractor {
public:
    /// From 0 to 100, starting at 50.
    GSlider();
    /// A slider over the whole numbers from min to max, at value. Sends GSlider.create(id, min, max, value)
    /// in that order. The back end keeps the value within the range.
    GSlider(int min, int max, int value);

    /// Sends GSlider.getValue(id) and returns the reply as an integer; a reply that is not one raises the
    /// integer conversion error.
    int getValue() const;
    /// Sends GSlider.getValue(id, value): with its second argument this command sets the value rather than
    /// asking for it. Reads nothing and fires no event.
    void setValue(int value);

    /// "GSlider"; sends nothing.
    std::string getType() const override;
    /// GSlider(min, max); sends nothing.
    std::string toString() const override;

private:
    int min;
    int max;
};

/// A line of text that a person types into, wide enough for about nChars characters; empty at first.
///
/// \exampledraws{GTextField}
///
/// Its action command starts empty; Enter fires it.
class GTextField : public GInteractor {
public:
    /// An empty text field about nChars characters wide. Sends GTextField.create(id, nChars).
    explicit GTextField(int nChars = 10);

    /// Sends GTextField.getText(id) and returns the reply unchanged.
    std::string getText() const;
    /// Sends GTextField.setText(id, "text") with the text escaped; fires no event.
    void setText(const std::string& text);

    /// "GTextField"; sends nothing.
    std::string getType() const override;
    /// GTextField(nChars); sends nothing.
    std::string toString() const override;

private:
    int nChars;
};

/// A drop-down list of items, of which a person chooses one; the first item added is chosen at first.
///
/// \exampledraws{GChooser}
///
/// Its action command starts empty; a person's choice fires it.
class GChooser : public GInteractor {
public:
    /// A chooser with no items yet. Sends GChooser.create(id).
    GChooser();

    /// Sends GChooser.addItem(id, "item") with the item escaped; the item goes at the end of the list.
    void addItem(const std::string& item);
    /// Sends GChooser.getSelectedItem(id) and returns the reply unchanged: the chosen item, or the empty text
    /// when the list is empty.
    std::string getSelectedItem() const;
    /// Sends GChooser.setSelectedItem(id, "item") with the item escaped; fires no event. The back end
    /// ignores an item that is not in the list.
    void setSelectedItem(const std::string& item);

    /// "GChooser"; sends nothing.
    std::string getType() const override;
    /// GChooser(); sends nothing.
    std::string toString() const override;
};

/// @}

#endif
