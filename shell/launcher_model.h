#pragma once
// The launcher window without a view: its controls' state lives in LauncherControls (shared_state.h);
// these routines change it as the window would, running each control's handler from one table.
#include <cstdint>
#include <string_view>

#include "framework/shared_state.h"

enum class TLauncherControl : int32_t {
    Label1,
    Label2,
    Label3,
    Label4,
    Memo1,
    CheckBox1,
    CheckBox2,
    CheckBox3,
    CheckBox4,
    CheckBox5,
    CheckBox6,
    CheckBox7,
    CheckBox8,
    CheckBox9,
    CheckBox10,
    CheckBox11,
    CheckBox12,
    CheckBox13,
    CheckBox14,
    ComboBox1,
    ComboBox2,
    ComboBox3,
    ComboBox4,
    ComboBox5,
    ComboBox6,
    ComboBox7,
    ComboBox8,
    ComboBox9,
    ComboBox10,
    ComboBox11,
    ComboBox12,
    ComboBox13,
    ComboBox14,
    ComboBox15,
    ComboBox16,
    ComboBox17,
    SpinEdit1,
    SpinEdit2,
    SpinEdit3,
    Button1,
    Button2,
    GAME1,
    START1,
    QUIT1,
    FONTCONF,
    DRIVER1,
    CHECK1,
    Timer1,
    Count
};
inline constexpr int32_t kLauncherControlCount = static_cast<int32_t>(TLauncherControl::Count);

// The view's font dialog for FONT; null (the default) shows nothing. The chosen font is never used.
using TLauncherViewHook = void (*)();
extern TLauncherViewHook FontDialogHook;

// Ticks or unticks a check box from code. Its click handler runs only when the tick changes, also while
// the box is disabled or hidden. Anything but a check box is ignored.
void SetChecked(TLauncherControl box, bool checked);

// A user's click. Acts only on an enabled, visible control (a menu item also needs its menu visible): a
// check box toggles and runs its handler, a label, button or menu item runs its click handler. True when
// it acted.
bool ClickControl(TLauncherControl control);

// Sets a combo box's item index from code, without its change handler; an index outside the items
// leaves nothing selected (-1).
void SetItemIndex(TLauncherControl combo, int32_t index);
// A user's choice of item index on an enabled, visible combo box: sets it and runs the change handler.
// False (nothing changed) for another control or an index outside the items.
bool SelectItem(TLauncherControl combo, int32_t index);

// A spin edit's new value, clamped to its range; its change handler runs on a change.
void SetSpinValue(TLauncherControl spin, int32_t value);

// Runs a control's handler as its event would (the timer's tick, a click), whatever its state.
void RunLauncherHandler(TLauncherControl control);

// Each pad combo box shows its PadAssignment entry; an entry outside 0..7 shows nothing (-1).
void ShowPadAssignment();

// GAME > START: every label, spin edit, check box, combo box and the memo, and the menus GAME, FONT and
// DRIVER are hidden for good; they keep their state, which the game goes on reading.
void HideLauncherControls();

// Adds a line to a text list; when it is full the oldest line goes. Text longer than a line is cut on a
// UTF-8 character boundary.
void AddTextLine(TLauncherText& list, std::string_view text);
std::string_view TextLine(const TLauncherText& list, int32_t index);
