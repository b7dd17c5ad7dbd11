#ifndef KIV_GRAPHICS_INTERACTORS_H
#define KIV_GRAPHICS_INTERACTORS_H

#include <string>

#include "graphics/objects.h"

/// \file
/// The controls a person works with: buttons, check boxes, sliders, text fields and choosers. Each is a
/// graphical object that shows as a real control, either in one of a window's border regions
/// (GWindow::addToRegion with "NORTH", "SOUTH", "EAST" or "WEST") or on the window's canvas at its location
/// (GWindow::add).
///
/// When a person uses a control (clicks the button, ticks the box, moves the slider, chooses an item, presses
/// Enter in the text field), the program receives an action event: its getSource() is the control, so
///
///     GActionEvent e = waitForEvent(ACTION_EVENT);
///     if (e.getSource() == &button) ...
///
/// tells the controls apart, and its getActionCommand() is the control's action command. A change the
/// program makes itself (setSelected, setValue, setText, setSelectedItem) fires no event. A control that is
/// destroyed takes itself out of the action events still waiting in the queue: those give a null source.
///
/// What a control holds (ticked or not, the slider's value, the typed text, the chosen item) is what it
/// shows: a query tells what the person has made of it by now.
/// \addtogroup interactors
/// @{

/// What every control shares: its action command, and the size the window gives it.
///
/// \exampledraws{GInteractor}
class GInteractor : public GObject {
public:
    /// Sets the text that the action events the control sends from now on carry as their action command,
    /// so that several controls can share one meaning.
    void setActionCommand(const std::string& command);
    /// The action command: as last set, or until then the label for a button or a check box and the empty
    /// text for the others.
    std::string getActionCommand() const;

    /// The location, and the size the control takes on the screen. In a border region the window lays the
    /// control out, so there the location (which setLocation changes) is not where it is shown.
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
    /// A button showing the label.
    explicit GButton(const std::string& label);

    /// "GButton".
    std::string getType() const override;
    /// GButton("label"), the label as it is.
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
    /// An unticked box with the label beside it.
    explicit GCheckBox(const std::string& label);

    /// Whether the box is ticked now.
    bool isSelected() const;
    /// Ticks the box (true) or unticks it (false); this sends no action event.
    void setSelected(bool selected);

    /// "GCheckBox".
    std::string getType() const override;
    /// GCheckBox("label"), the label as it is.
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
    /// A slider from 0 to 100, starting at 50.
    GSlider();
    /// A slider over the whole numbers from min to max.
    /// \param min the value at its left end
    /// \param max the value at its right end
    /// \param value where the knob starts; one outside the range starts at the nearer end
    GSlider(int min, int max, int value);

    /// Where the knob stands now, from min to max.
    int getValue() const;
    /// Moves the knob to the value, or to the nearer end for one outside the range; this sends no action
    /// event.
    void setValue(int value);

    /// "GSlider".
    std::string getType() const override;
    /// GSlider(min, max).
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
    /// An empty text field about nChars characters wide, from 1 to 1000; any other width is an error.
    explicit GTextField(int nChars = 10);

    /// The text in the field now, as typed.
    std::string getText() const;
    /// Puts the text in the field in place of what it held; this sends no action event.
    void setText(const std::string& text);

    /// "GTextField".
    std::string getType() const override;
    /// GTextField(nChars).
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
    /// A chooser with no items yet.
    GChooser();

    /// Adds the item at the end of the list.
    void addItem(const std::string& item);
    /// The item chosen now, or the empty text when the list is empty.
    std::string getSelectedItem() const;
    /// Chooses the item; an item that is not in the list changes nothing. This sends no action event.
    void setSelectedItem(const std::string& item);

    /// "GChooser".
    std::string getType() const override;
    /// GChooser().
    std::string toString() const override;
};

/// @}

#endif
