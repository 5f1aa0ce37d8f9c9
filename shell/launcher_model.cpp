/*
 * Maps each launcher control to its member of LauncherControls through per-kind member-pointer
 * tables, and to a handler through kHandlers, which is indexed by the whole enum. The setters
 * change a member as the window would and then run that control's handler. A handler may call
 * SetChecked in turn, and SetChecked stops when the tick is unchanged. The pad combo boxes write
 * PadAssignment through kPadEntries, and AddTextLine scrolls and cuts the fixed-size text lists.
 */
#include "shell/launcher_model.h"

#include <cstdio>
#include <cstring>

#include "engine/joykeyex2.h"
#include "framework/shared_state.h"
#include "platform/render_drivers.h"
#include "platform/reset.h"
#include "render/present.h"

// Set by the view; FONTCONFClick calls it when it is not null, and the registered reset clears it.
TLauncherViewHook FontDialogHook;

namespace {

using THandler = void (*)();
using TControlIndex = int32_t;

constexpr TControlIndex Index(TLauncherControl c) { return static_cast<TControlIndex>(c); }

// Members behind the enum, by kind; the enum runs each kind in one block.
constexpr TLauncherCheckBox TLauncherControls::*kCheckBoxes[] = {
    &TLauncherControls::CheckBox1,  &TLauncherControls::CheckBox2,  &TLauncherControls::CheckBox3,
    &TLauncherControls::CheckBox4,  &TLauncherControls::CheckBox5,  &TLauncherControls::CheckBox6,
    &TLauncherControls::CheckBox7,  &TLauncherControls::CheckBox8,  &TLauncherControls::CheckBox9,
    &TLauncherControls::CheckBox10, &TLauncherControls::CheckBox11, &TLauncherControls::CheckBox12,
    &TLauncherControls::CheckBox13, &TLauncherControls::CheckBox14,
};
// ComboBoxChange<Box> reads entry Box, and HideLauncherControls walks the whole table, ComboBox17
// included.
constexpr TLauncherComboBox TLauncherControls::*kComboBoxes[] = {
    &TLauncherControls::ComboBox1,  &TLauncherControls::ComboBox2,  &TLauncherControls::ComboBox3,
    &TLauncherControls::ComboBox4,  &TLauncherControls::ComboBox5,  &TLauncherControls::ComboBox6,
    &TLauncherControls::ComboBox7,  &TLauncherControls::ComboBox8,  &TLauncherControls::ComboBox9,
    &TLauncherControls::ComboBox10, &TLauncherControls::ComboBox11, &TLauncherControls::ComboBox12,
    &TLauncherControls::ComboBox13, &TLauncherControls::ComboBox14, &TLauncherControls::ComboBox15,
    &TLauncherControls::ComboBox16, &TLauncherControls::ComboBox17,
};
constexpr TLauncherSpinEdit TLauncherControls::*kSpinEdits[] = {
    &TLauncherControls::SpinEdit1,
    &TLauncherControls::SpinEdit2,
    &TLauncherControls::SpinEdit3,
};
constexpr TLauncherLabel TLauncherControls::*kLabels[] = {
    &TLauncherControls::Label1,
    &TLauncherControls::Label2,
    &TLauncherControls::Label3,
    &TLauncherControls::Label4,
};
constexpr TLauncherButton TLauncherControls::*kButtons[] = {
    &TLauncherControls::Button1,
    &TLauncherControls::Button2,
};
// These run in enum order from GAME1 to CHECK1; MenuItemUsable reads kMenuParents with the same
// index, so the two tables must stay aligned.
constexpr TLauncherMenuItem TLauncherControls::*kMenuItems[] = {
    &TLauncherControls::GAME1,    &TLauncherControls::START1,  &TLauncherControls::QUIT1,
    &TLauncherControls::FONTCONF, &TLauncherControls::DRIVER1, &TLauncherControls::CHECK1,
};
// The menu each item hangs in (the main menu for the top-level ones).
constexpr TLauncherMenuItem TLauncherControls::*kMenuParents[] = {
    &TLauncherControls::MainMenu1, &TLauncherControls::GAME1,     &TLauncherControls::GAME1,
    &TLauncherControls::MainMenu1, &TLauncherControls::MainMenu1, &TLauncherControls::DRIVER1,
};

// Finds control c's member in a per-kind table whose first entry is control first, or returns null
// when c is of another kind; the kind check depends on the enum keeping each kind in one block, in
// table order.
template <typename T, size_t N>
T* Member(T TLauncherControls::*const (&table)[N], TLauncherControl first, TLauncherControl c) {
    // For example, CheckBox3 against CheckBox1 gives 7 - 5 = 2, which is kCheckBoxes[2]; Label1
    // gives -5 and ComboBox1 gives 14, both out of range, so both return null.
    const TControlIndex i = Index(c) - Index(first);
    if (i < 0 || i >= static_cast<TControlIndex>(N)) return nullptr;
    return &(LauncherControls.*table[i]);
}

TLauncherCheckBox* CheckBoxOf(TLauncherControl c) {
    return Member(kCheckBoxes, TLauncherControl::CheckBox1, c);
}
TLauncherComboBox* ComboBoxOf(TLauncherControl c) {
    return Member(kComboBoxes, TLauncherControl::ComboBox1, c);
}
TLauncherSpinEdit* SpinEditOf(TLauncherControl c) {
    return Member(kSpinEdits, TLauncherControl::SpinEdit1, c);
}
TLauncherLabel* LabelOf(TLauncherControl c) { return Member(kLabels, TLauncherControl::Label1, c); }
TLauncherButton* ButtonOf(TLauncherControl c) { return Member(kButtons, TLauncherControl::Button1, c); }
// Timer1 follows CHECK1 in the enum but gives index 6, which is past the six items, so it counts
// as no menu item.
TLauncherMenuItem* MenuItemOf(TLauncherControl c) { return Member(kMenuItems, TLauncherControl::GAME1, c); }

// Pad combo boxes 1..16 and the trigger each stores: boxes 1-4 and 9-12 player 1, 5-8 and 13-16 player 2.
struct TPadEntry {
    uint8_t player;
    uint8_t trigger;
};
// Entry k belongs to ComboBox(k+1): ComboBox10 is entry 9, which is player 1's trigger 5.
constexpr TPadEntry kPadEntries[16] = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3},
    {0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
};
constexpr int32_t kPadComboCount = 16;

// box is zero-based and must lie in 0..15; nothing here checks it.
uint8_t& PadEntry(int32_t box) {
    const TPadEntry e = kPadEntries[box];
    return e.player == 0 ? PadAssignment.Player1Triggers[e.trigger]
                         : PadAssignment.Player2Triggers[e.trigger];
}

uint8_t Ticked(const TLauncherCheckBox& box) { return box.Checked != 0 ? 1 : 0; }

void NoHandler() {}

void CheckBox1Click() {
    const uint8_t on = Ticked(LauncherControls.CheckBox1);
    Settings.Use640x480 = on;
    LauncherControls.CheckBox2.Enabled = on;
    LauncherControls.CheckBox3.Enabled = on;
}

void CheckBox2Click() { Settings.CenterNoZoom = Ticked(LauncherControls.CheckBox2); }

// Ticking CheckBox3 unticks CheckBox11, whose handler acts only on a tick. Ticking CheckBox11
// unticks this box and clears Scanlines, so through these handlers the two boxes are never ticked
// together.
void CheckBox3Click() {
    if (Ticked(LauncherControls.CheckBox3)) {
        Settings.Scanlines = 1;
        SetChecked(TLauncherControl::CheckBox11, false);
    } else {
        Settings.Scanlines = 0;
    }
}

void CheckBox6Click() { InterruptTest = Ticked(LauncherControls.CheckBox6); }
void CheckBox7Click() { FlipFlags = Ticked(LauncherControls.CheckBox7); }
void CheckBox8Click() { SnappyJump = Ticked(LauncherControls.CheckBox8); }

// Ticking this box ticks CheckBox1, and CheckBox1's handler then runs once more, so Use640x480 and
// the enabled boxes follow CheckBox1 even when its tick did not change. Unticking this box leaves
// CheckBox1 as it is.
void CheckBox9Click() {
    if (Ticked(LauncherControls.CheckBox9)) SetChecked(TLauncherControl::CheckBox1, true);
    CheckBox1Click();
}

void CheckBox10Click() { SuppressPaletteChange = Ticked(LauncherControls.CheckBox10); }

void CheckBox11Click() {
    if (Ticked(LauncherControls.CheckBox11)) SetChecked(TLauncherControl::CheckBox3, false);
}

void CheckBox13Click() {
    PresentByBlt = 0;
    if (Ticked(LauncherControls.CheckBox13)) PresentByBlt = 1;
}

// Box is the zero-based combo index; an index of -1, or of kTriggerCount or more, leaves the pad
// entry untouched.
template <int32_t Box>
void ComboBoxChange() {
    const int32_t index = (LauncherControls.*kComboBoxes[Box]).ItemIndex;
    if (index >= 0 && index < kTriggerCount) PadEntry(Box) = static_cast<uint8_t>(index);
}

// Marks the label red and loads the alternative pad keys, without calling ShowPadAssignment.
void Label3Click() {
    LauncherControls.Label3.Red = 1;
    SetAlternativePadKeys();
}

// Only raises the request; RunLauncherPhase sees it and ends the phase before the game starts.
void START1Click() { LauncherControls.StartRequest = 1; }
void QUIT1Click() { QuitRequest = 1; }

void FONTCONFClick() {
    if (FontDialogHook != nullptr) FontDialogHook();
}

void CHECK1Click() {
    constexpr int32_t kMaxDrivers = 16;
    plat::RenderDriverInfo drivers[kMaxDrivers];
    const int32_t count = plat::ListRenderDrivers(drivers, kMaxDrivers);
    for (int32_t i = 0; i < count; ++i) {
        // Both texts are bounded by their cells, so neither line can be cut.
        constexpr int kText = plat::kRenderDriverTextBytes - 1;
        const plat::RenderDriverInfo& d = drivers[i];
        // With K = kRenderDriverTextBytes, two texts of at most K - 1 bytes each, plus the two
        // bracket pieces and the terminator, take 2K + 2 bytes, which fits within 2K + 4.
        char line[2 * plat::kRenderDriverTextBytes + 4];
        std::snprintf(line, sizeof line, "%.*s (%.*s)", kText, d.description, kText, d.name);
        char memoLine[sizeof line + 16];
        std::snprintf(memoLine, sizeof memoLine, "検出済み %.*s (%.*s)", kText, d.description, kText, d.name);
        AddTextLine(LauncherControls.Memo1.Text, memoLine);
        AddTextLine(LauncherControls.DriverList, line);
    }
}

// Click, change and timer handlers by control; controls without one do nothing.
constexpr THandler kHandlers[kLauncherControlCount] = {
    NoHandler,           // Label1
    NoHandler,           // Label2
    Label3Click,         // Label3
    NoHandler,           // Label4
    NoHandler,           // Memo1
    CheckBox1Click,      // CheckBox1
    CheckBox2Click,      // CheckBox2
    CheckBox3Click,      // CheckBox3
    NoHandler,           // CheckBox4: the battle loop reads the tick itself
    NoHandler,           // CheckBox5: read by GAME > START
    CheckBox6Click,      // CheckBox6
    CheckBox7Click,      // CheckBox7
    CheckBox8Click,      // CheckBox8
    CheckBox9Click,      // CheckBox9
    CheckBox10Click,     // CheckBox10
    CheckBox11Click,     // CheckBox11
    NoHandler,           // CheckBox12: read by the display set-up
    CheckBox13Click,     // CheckBox13
    NoHandler,           // CheckBox14: read by the battle drawing
    ComboBoxChange<0>,   // ComboBox1
    ComboBoxChange<1>,   // ComboBox2
    ComboBoxChange<2>,   // ComboBox3
    ComboBoxChange<3>,   // ComboBox4
    ComboBoxChange<4>,   // ComboBox5
    ComboBoxChange<5>,   // ComboBox6
    ComboBoxChange<6>,   // ComboBox7
    ComboBoxChange<7>,   // ComboBox8
    ComboBoxChange<8>,   // ComboBox9
    ComboBoxChange<9>,   // ComboBox10
    ComboBoxChange<10>,  // ComboBox11
    ComboBoxChange<11>,  // ComboBox12
    ComboBoxChange<12>,  // ComboBox13
    ComboBoxChange<13>,  // ComboBox14
    ComboBoxChange<14>,  // ComboBox15
    ComboBoxChange<15>,  // ComboBox16
    NoHandler,           // ComboBox17: read by the HUD
    NoHandler,           // SpinEdit1: read by the palette loaders
    NoHandler,           // SpinEdit2
    NoHandler,           // SpinEdit3
    NoHandler,           // Button1
    NoHandler,           // Button2
    NoHandler,           // GAME1 opens its menu
    START1Click,         // START1: the game starts once the launcher phase has ended
    QUIT1Click,          // QUIT1: the launcher phase ends on the request
    FONTCONFClick,       // FONTCONF
    NoHandler,           // DRIVER1 opens its menu
    CHECK1Click,         // CHECK1
    NoHandler,           // Timer1
};

// Only for menu items, since the index is not range-checked. The item and its parent must both be
// enabled and visible, and the main menu must be visible; for a top-level item the parent is the
// main menu itself.
bool MenuItemUsable(TLauncherControl c) {
    const TControlIndex i = Index(c) - Index(TLauncherControl::GAME1);
    const TLauncherMenuItem& item = LauncherControls.*kMenuItems[i];
    const TLauncherMenuItem& parent = LauncherControls.*kMenuParents[i];
    const TLauncherMenuItem& menu = LauncherControls.MainMenu1;
    return item.Enabled && item.Visible && parent.Enabled && parent.Visible && menu.Visible;
}

// Combo boxes, spin edits, the memo and the timer match no branch, so ClickControl returns false
// for them.
bool Clickable(TLauncherControl c) {
    if (const TLauncherCheckBox* box = CheckBoxOf(c)) return box->Enabled && box->Visible;
    if (const TLauncherLabel* label = LabelOf(c)) return label->Visible != 0;
    if (const TLauncherButton* button = ButtonOf(c)) return button->Enabled && button->Visible;
    if (MenuItemOf(c) != nullptr) return MenuItemUsable(c);
    return false;
}

void ResetLauncherModel() { FontDialogHook = nullptr; }

TORVE_REGISTER_RESET(ResetLauncherModel);

}  // namespace

// An index outside the enum, Count included, is ignored; every control in range has an entry,
// NoHandler where it has no event.
void RunLauncherHandler(TLauncherControl control) {
    const TControlIndex i = Index(control);
    if (i < 0 || i >= kLauncherControlCount) return;
    kHandlers[i]();
}

void SetChecked(TLauncherControl box, bool checked) {
    TLauncherCheckBox* b = CheckBoxOf(box);
    if (b == nullptr) return;
    const uint8_t value = checked ? 1 : 0;
    // Returning on an unchanged tick ends the chain when handlers untick each other, as CheckBox3
    // and CheckBox11 do.
    if (Ticked(*b) == value) return;
    b->Checked = value;
    RunLauncherHandler(box);
}

bool ClickControl(TLauncherControl control) {
    if (!Clickable(control)) return false;
    if (const TLauncherCheckBox* box = CheckBoxOf(control)) {
        // The tick always changes here, so SetChecked runs the handler.
        SetChecked(control, Ticked(*box) == 0);
    } else {
        RunLauncherHandler(control);
    }
    return true;
}

void SetItemIndex(TLauncherControl combo, int32_t index) {
    TLauncherComboBox* c = ComboBoxOf(combo);
    if (c == nullptr) return;
    // With ItemCount 8, an index of 7 is kept, while 8 or -2 becomes -1.
    c->ItemIndex = index >= 0 && index < c->ItemCount ? index : -1;
}

// Unlike SetChecked, this runs the handler even when the index was already selected.
bool SelectItem(TLauncherControl combo, int32_t index) {
    TLauncherComboBox* c = ComboBoxOf(combo);
    if (c == nullptr || !c->Enabled || !c->Visible || index < 0 || index >= c->ItemCount) return false;
    c->ItemIndex = index;
    RunLauncherHandler(combo);
    return true;
}

void SetSpinValue(TLauncherControl spin, int32_t value) {
    TLauncherSpinEdit* s = SpinEditOf(spin);
    if (s == nullptr) return;
    // With MinValue 0 and MaxValue 10, a value of 15 becomes 10, and the handler runs only if
    // Value was not already 10.
    if (value < s->MinValue) value = s->MinValue;
    if (value > s->MaxValue) value = s->MaxValue;
    if (s->Value == value) return;
    s->Value = value;
    RunLauncherHandler(spin);
}

void ShowPadAssignment() {
    for (int32_t box = 0; box < kPadComboCount; ++box) {
        // Box k goes to ComboBox1 + k; SetItemIndex shows a stored trigger outside the box's items
        // as -1, and no change handler runs.
        SetItemIndex(static_cast<TLauncherControl>(Index(TLauncherControl::ComboBox1) + box), PadEntry(box));
    }
}

// Buttons keep their visibility. With GAME1, FONTCONF and DRIVER1 hidden, MenuItemUsable finds no
// menu item usable, so ClickControl reaches none of them afterwards.
void HideLauncherControls() {
    TLauncherControls& l = LauncherControls;
    l.Memo1.Visible = 0;
    for (auto label : kLabels) (l.*label).Visible = 0;
    for (auto spin : kSpinEdits) (l.*spin).Visible = 0;
    for (auto box : kCheckBoxes) (l.*box).Visible = 0;
    for (auto combo : kComboBoxes) (l.*combo).Visible = 0;
    l.GAME1.Visible = 0;
    l.FONTCONF.Visible = 0;
    l.DRIVER1.Visible = 0;
}

void AddTextLine(TLauncherText& list, std::string_view text) {
    if (list.Count >= kLauncherTextLines) {
        std::memmove(list.Lines[0], list.Lines[1], sizeof list.Lines - sizeof list.Lines[0]);
        list.Count = kLauncherTextLines - 1;
    }
    size_t n = text.size();
    // Byte n is the first byte cut, and while it is a UTF-8 continuation byte n steps back, so a
    // character split by the cut is dropped whole. For example, with 8-byte lines a 3-byte
    // character at bytes 6 to 8 moves n from 7 to 6.
    if (n > static_cast<size_t>(kLauncherTextLineBytes - 1)) {
        n = kLauncherTextLineBytes - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    char* line = list.Lines[list.Count++];
    // Zeroing the whole line before copying at most kLauncherTextLineBytes - 1 bytes always leaves
    // a terminator, which TextLine depends on.
    std::memset(line, 0, kLauncherTextLineBytes);
    std::memcpy(line, text.data(), n);
}

// An index outside 0..Count-1 gives an empty view; the view points into the list, so a later
// AddTextLine that scrolls changes what it shows.
std::string_view TextLine(const TLauncherText& list, int32_t index) {
    if (index < 0 || index >= list.Count) return {};
    return std::string_view(list.Lines[index]);
}
