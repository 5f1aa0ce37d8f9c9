// The launcher's controls without a view: clicks, ticks from code, item indexes, spin ranges and handlers.
#include "shell/launcher_model.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "engine/joykeyex2.h"
#include "framework/shared_state.h"
#include "platform/render_drivers.h"
#include "platform/vk.h"
#include "render/present.h"

namespace {

using C = TLauncherControl;
// All tests share the one global control set through this reference, and several start from the
// state an earlier test leaves in it.
TLauncherControls& L = LauncherControls;

TEST(LauncherModel, UserClickActsOnlyOnEnabledVisibleControls) {
    struct Case {
        const char* name;
        C control;
        uint8_t enabled;
        uint8_t visible;
        bool acts;
    };
    const Case cases[] = {
        {"enabled visible box", C::CheckBox6, 1, 1, true},
        {"disabled box", C::CheckBox6, 0, 1, false},
        {"hidden box", C::CheckBox6, 1, 0, false},
        {"hidden and disabled", C::CheckBox6, 0, 0, false},
    };
    // Each case starts from the designed form and clears InterruptTest, the switch CheckBox6's
    // handler writes.
    for (const Case& c : cases) {
        L = TLauncherControls{};
        InterruptTest = 0;
        L.CheckBox6.Enabled = c.enabled;
        L.CheckBox6.Visible = c.visible;
        EXPECT_EQ(ClickControl(c.control), c.acts) << c.name;
        EXPECT_EQ(L.CheckBox6.Checked, c.acts ? 1 : 0) << c.name;
        EXPECT_EQ(InterruptTest, c.acts ? 1 : 0) << c.name;
        // A second click unticks again.
        ClickControl(c.control);
        EXPECT_EQ(L.CheckBox6.Checked, 0) << c.name;
        EXPECT_EQ(InterruptTest, 0) << c.name;
    }

    // As the form starts: the hidden and the disabled boxes refuse a click, so do the hidden label, the
    // memo, a combo box and the timer.
    L = TLauncherControls{};
    // The reset just above brings back the designed form: CheckBox2 and 3 start disabled;
    // CheckBox5 and 8, Label1, Memo1 and Button1 start hidden; ComboBox17 and SpinEdit1 are
    // visible yet still refuse a click, as does the timer.
    for (C c : {C::CheckBox2, C::CheckBox3, C::CheckBox5, C::CheckBox8, C::Label1, C::Memo1, C::ComboBox17,
                C::SpinEdit1, C::Button1, C::Timer1}) {
        EXPECT_FALSE(ClickControl(c)) << static_cast<int>(c);
    }
    EXPECT_EQ(L.CheckBox2.Checked | L.CheckBox3.Checked | L.CheckBox5.Checked | L.CheckBox8.Checked, 0);
    // No refused click ran a handler, so the switches those boxes drive are still 0.
    EXPECT_EQ(Settings.CenterNoZoom | Settings.Scanlines | SnappyJump, 0);
}

TEST(LauncherModel, SetCheckedRunsTheHandlerOnlyOnAChangeAlsoWhileDisabled) {
    // Starts from the designed form the previous test left, where CheckBox2 is disabled;
    // SetChecked still ticks it and runs its handler, unlike a click.
    ASSERT_EQ(L.CheckBox2.Enabled, 0);
    SetChecked(C::CheckBox2, true);
    EXPECT_EQ(L.CheckBox2.Checked, 1);
    EXPECT_EQ(Settings.CenterNoZoom, 1);

    Settings.CenterNoZoom = 7;  // a handler run now would overwrite it
    // Ticking an already ticked box is no change, so no handler runs and the 7 survives.
    SetChecked(C::CheckBox2, true);
    EXPECT_EQ(Settings.CenterNoZoom, 7);

    // Unticking is a change and writes 0; unticking again is not, so the second 7 also survives.
    SetChecked(C::CheckBox2, false);
    EXPECT_EQ(Settings.CenterNoZoom, 0);
    Settings.CenterNoZoom = 7;
    SetChecked(C::CheckBox2, false);
    EXPECT_EQ(Settings.CenterNoZoom, 7);

    // Only check boxes take a tick.
    SetChecked(C::ComboBox17, true);
    SetChecked(C::Label3, true);
    // Neither ComboBox17's index nor Label3's red mark moved, though a click on a visible Label3
    // does turn it red.
    EXPECT_EQ(L.ComboBox17.ItemIndex, 0);
    EXPECT_EQ(L.Label3.Red, 0);
}

// Each listed box's handler copies its tick into one switch, 1 when ticked and 0 when unticked;
// the lambdas widen each switch to int32_t so one table holds them all.
TEST(LauncherModel, BoxHandlersWriteTheirSwitches) {
    struct Case {
        C box;
        int32_t (*read)();
    };
    const Case cases[] = {
        {C::CheckBox2, [] { return static_cast<int32_t>(Settings.CenterNoZoom); }},
        {C::CheckBox6, [] { return static_cast<int32_t>(InterruptTest); }},
        {C::CheckBox7, [] { return FlipFlags; }},
        {C::CheckBox8, [] { return static_cast<int32_t>(SnappyJump); }},
        {C::CheckBox10, [] { return static_cast<int32_t>(SuppressPaletteChange); }},
        {C::CheckBox13, [] { return PresentByBlt; }},
    };
    for (const Case& c : cases) {
        SetChecked(c.box, true);
        EXPECT_EQ(c.read(), 1) << static_cast<int>(c.box);
        SetChecked(c.box, false);
        EXPECT_EQ(c.read(), 0) << static_cast<int>(c.box);
    }
    // Boxes the game reads itself change nothing else when ticked.
    const TGameSettings before = Settings;
    for (C box : {C::CheckBox4, C::CheckBox5, C::CheckBox12, C::CheckBox14}) SetChecked(box, true);
    // A box adds as its Checked value, so 4 means all four took the tick.
    EXPECT_EQ(L.CheckBox4 + L.CheckBox5 + L.CheckBox12 + L.CheckBox14, 4);
    // The raw bytes of Settings match the earlier copy, so none of the four handlers wrote a
    // setting.
    EXPECT_EQ(std::memcmp(&before, &Settings, sizeof Settings), 0);
}

// The steps run in order on one control set, each from the state the last left, starting with
// CheckBox1 unticked. Ticking 640x480 enables CheckBox2 and 3; scanlines (3) and edges (11) untick
// each other; unticking 640x480 disables 2 and 3 but keeps their ticks; a disabled box refuses a
// click, yet ticking edges still unticks it; ticking the software box (9) ticks 640x480, and
// unticking it leaves 640x480 ticked.
TEST(LauncherModel, DisplayBoxesEnableAndExcludeEachOther) {
    struct Step {
        const char* what;
        C click;
        uint8_t box1, box2Enabled, box3Enabled, box3, box9, box11;
        uint8_t use640, scanlines;
    };
    // One user's session, click by click, with the state after each click.
    const Step steps[] = {
        {"tick 640x480", C::CheckBox1, 1, 1, 1, 0, 0, 0, 1, 0},
        {"tick scanlines", C::CheckBox3, 1, 1, 1, 1, 0, 0, 1, 1},
        {"tick edges: scanlines go", C::CheckBox11, 1, 1, 1, 0, 0, 1, 1, 0},
        {"tick scanlines: edges go", C::CheckBox3, 1, 1, 1, 1, 0, 0, 1, 1},
        {"untick 640x480: ticks kept", C::CheckBox1, 0, 0, 0, 1, 0, 0, 0, 1},
        {"disabled scanlines refuse", C::CheckBox3, 0, 0, 0, 1, 0, 0, 0, 1},
        {"edges untick disabled scanlines", C::CheckBox11, 0, 0, 0, 0, 0, 1, 0, 0},
        {"software display ticks 640x480", C::CheckBox9, 1, 1, 1, 0, 1, 1, 1, 0},
        {"untick software: 640x480 stays", C::CheckBox9, 1, 1, 1, 0, 0, 1, 1, 0},
    };
    for (const Step& s : steps) {
        // ClickControl applies the enabled and visible checks, which the refused sixth step
        // depends on; SetChecked would skip them.
        ClickControl(s.click);
        EXPECT_EQ(L.CheckBox1.Checked, s.box1) << s.what;
        EXPECT_EQ(L.CheckBox2.Enabled, s.box2Enabled) << s.what;
        EXPECT_EQ(L.CheckBox3.Enabled, s.box3Enabled) << s.what;
        EXPECT_EQ(L.CheckBox3.Checked, s.box3) << s.what;
        EXPECT_EQ(L.CheckBox9.Checked, s.box9) << s.what;
        EXPECT_EQ(L.CheckBox11.Checked, s.box11) << s.what;
        EXPECT_EQ(Settings.Use640x480, s.use640) << s.what;
        EXPECT_EQ(Settings.Scanlines, s.scanlines) << s.what;
    }
}

// Each case pairs a combo with the trigger entry it writes: ComboBox1 to 4 are player 1's triggers
// 0 to 3, 5 to 8 player 2's 0 to 3, 9 to 12 player 1's 4 to 7, and 13 to 16 player 2's 4 to 7.
TEST(LauncherModel, SetItemIndexRunsNoHandlerSelectItemDoes) {
    struct Case {
        C combo;
        TLauncherComboBox* box;
        uint8_t* entry;
    };
    const Case cases[] = {
        {C::ComboBox1, &L.ComboBox1, &PadAssignment.Player1Triggers[0]},
        {C::ComboBox2, &L.ComboBox2, &PadAssignment.Player1Triggers[1]},
        {C::ComboBox4, &L.ComboBox4, &PadAssignment.Player1Triggers[3]},
        {C::ComboBox5, &L.ComboBox5, &PadAssignment.Player2Triggers[0]},
        {C::ComboBox8, &L.ComboBox8, &PadAssignment.Player2Triggers[3]},
        {C::ComboBox9, &L.ComboBox9, &PadAssignment.Player1Triggers[4]},
        {C::ComboBox12, &L.ComboBox12, &PadAssignment.Player1Triggers[7]},
        {C::ComboBox13, &L.ComboBox13, &PadAssignment.Player2Triggers[4]},
        {C::ComboBox16, &L.ComboBox16, &PadAssignment.Player2Triggers[7]},
    };
    for (const Case& c : cases) {
        const int which = static_cast<int>(c.combo);
        const TPadAssignment before = PadAssignment;
        // SetItemIndex moves only the shown index; every PadAssignment byte stays as it was.
        SetItemIndex(c.combo, 6);
        EXPECT_EQ(c.box->ItemIndex, 6) << which;
        EXPECT_EQ(std::memcmp(&before, &PadAssignment, sizeof before), 0) << which;

        // Hidden as on the form: the user cannot pick.
        EXPECT_FALSE(SelectItem(c.combo, 5)) << which;
        EXPECT_EQ(std::memcmp(&before, &PadAssignment, sizeof before), 0) << which;

        // Once visible, SelectItem refuses 8, past the last of the eight items, and -1, keeping
        // the shown 6; it then takes 5 and writes it to the entry. The combo stays visible after
        // the case.
        c.box->Visible = 1;
        EXPECT_FALSE(SelectItem(c.combo, 8)) << which;
        EXPECT_FALSE(SelectItem(c.combo, -1)) << which;
        EXPECT_EQ(c.box->ItemIndex, 6) << which;
        EXPECT_TRUE(SelectItem(c.combo, 5)) << which;
        EXPECT_EQ(c.box->ItemIndex, 5) << which;
        EXPECT_EQ(*c.entry, 5) << which;
        // Nothing but its own entry changed.
        const std::ptrdiff_t offset = c.entry - reinterpret_cast<uint8_t*>(&PadAssignment);
        TPadAssignment expected = before;
        reinterpret_cast<uint8_t*>(&expected)[offset] = 5;
        EXPECT_EQ(std::memcmp(&expected, &PadAssignment, sizeof before), 0) << which;
        // Restores the entries so the next case starts from the same bytes.
        PadAssignment = before;
    }

    struct IndexCase {
        C combo;
        int32_t index, shown;
    };
    // ComboBox3 has eight items, so 7 shows and 8 or -4 show -1; ComboBox17 has four, so 3 shows
    // and 4 shows -1.
    const IndexCase indexes[] = {
        {C::ComboBox3, 7, 7},  {C::ComboBox3, 8, -1},  {C::ComboBox3, -4, -1},
        {C::ComboBox17, 3, 3}, {C::ComboBox17, 4, -1},
    };
    for (const IndexCase& c : indexes) {
        SetItemIndex(c.combo, c.index);
        EXPECT_EQ(c.combo == C::ComboBox3 ? L.ComboBox3.ItemIndex : L.ComboBox17.ItemIndex, c.shown)
            << c.index;
    }
}

// Entries 0 to 7 show as their own item; 9, 255, 8 and 128 are past the eight items and show -1.
TEST(LauncherModel, PadCombosShowTheirEntryOrNothing) {
    const uint8_t p1[kTriggerCount] = {0, 1, 2, 3, 4, 5, 6, 7};
    const uint8_t p2[kTriggerCount] = {7, 9, 255, 8, 0, 3, 128, 6};
    std::memcpy(PadAssignment.Player1Triggers, p1, sizeof p1);
    std::memcpy(PadAssignment.Player2Triggers, p2, sizeof p2);
    ShowPadAssignment();
    // Each combo reads as its ItemIndex, listed in the entry order of the mapping used in the
    // SetItemIndex test.
    const int32_t p1Shown[kTriggerCount] = {L.ComboBox1, L.ComboBox2,  L.ComboBox3,  L.ComboBox4,
                                            L.ComboBox9, L.ComboBox10, L.ComboBox11, L.ComboBox12};
    const int32_t p2Shown[kTriggerCount] = {L.ComboBox5,  L.ComboBox6,  L.ComboBox7,  L.ComboBox8,
                                            L.ComboBox13, L.ComboBox14, L.ComboBox15, L.ComboBox16};
    const int32_t p2Expected[kTriggerCount] = {7, -1, -1, -1, 0, 3, -1, 6};
    for (int32_t t = 0; t < kTriggerCount; ++t) {
        EXPECT_EQ(p1Shown[t], p1[t]) << t;
        EXPECT_EQ(p2Shown[t], p2Expected[t]) << t;
    }
    // Showing changes no entry: an unusable trigger stays in the settings.
    EXPECT_EQ(PadAssignment.Player2Triggers[1], 9);
    EXPECT_EQ(PadAssignment.Player2Triggers[2], 255);
}

TEST(LauncherModel, SpinValuesStayInTheirRanges) {
    struct Case {
        C spin;
        int32_t value, stored;
    };
    // SpinEdit1 and 2 clamp to -100..100 and SpinEdit3 to 0..100; the most negative int is written
    // as -2147483647 - 1 because the literal 2147483648 does not fit an int, and it clamps to
    // -100.
    const Case cases[] = {
        {C::SpinEdit1, 37, 37},     {C::SpinEdit1, 101, 100}, {C::SpinEdit1, -2147483647 - 1, -100},
        {C::SpinEdit2, -100, -100}, {C::SpinEdit2, 500, 100}, {C::SpinEdit3, -5, 0},
        {C::SpinEdit3, 120, 100},   {C::SpinEdit3, 42, 42},
    };
    for (const Case& c : cases) {
        SetSpinValue(c.spin, c.value);
        const TLauncherSpinEdit& s =
            c.spin == C::SpinEdit1 ? L.SpinEdit1 : (c.spin == C::SpinEdit2 ? L.SpinEdit2 : L.SpinEdit3);
        EXPECT_EQ(s.Value, c.stored) << static_cast<int>(c.spin) << " " << c.value;
    }
}

TEST(LauncherModel, DolphinModeGivesBothPadsTheAlternativeKeysAndTurnsRed) {
    namespace vk = plat::vk;
    // SetDefaultPadKeys gives pad 2 Pause as its start key, the value a refused click must leave
    // alone.
    SetDefaultPadKeys();
    L.Label3.Visible = 0;
    EXPECT_FALSE(ClickControl(C::Label3));
    EXPECT_EQ(L.Label3.Red, 0);
    EXPECT_EQ(JOY2.StartKey, vk::Pause);

    L.Label3.Visible = 1;
    // Clicking the visible label turns it red and loads the alternative keys into both pads, JOY
    // with letters, F1, F2 and Escape, JOY2 with the numeric pad, letters, F3, F4 and P as start.
    EXPECT_TRUE(ClickControl(C::Label3));
    EXPECT_EQ(L.Label3.Red, 1);
    struct Case {
        const TJOYKEYEX2* pad;
        uint8_t up, down, left, right;
        uint8_t buttons[kPadButtons];
        uint8_t start;
    };
    const Case cases[] = {
        {&JOY, 'Y', 'N', 'G', 'J', {'Q', 'A', 'W', 'S', vk::Space, vk::F1, vk::F2, 'P'}, vk::Escape},
        {&JOY2,
         vk::Numpad8,
         vk::Numpad2,
         vk::Numpad4,
         vk::Numpad6,
         {'I', 'K', 'O', 'L', 'P', vk::F3, vk::F4, 'P'},
         'P'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pad->UpKey, c.up);
        EXPECT_EQ(c.pad->DownKey, c.down);
        EXPECT_EQ(c.pad->LeftKey, c.left);
        EXPECT_EQ(c.pad->RightKey, c.right);
        for (int32_t b = 0; b < kPadButtons; ++b) EXPECT_EQ(c.pad->ButtonKeys[b], c.buttons[b]) << b;
        EXPECT_EQ(c.pad->StartKey, c.start);
    }
}

// Counts FontDialogHook calls; hidden menus must not add to it.
int fontDialogRuns = 0;

TEST(LauncherModel, MenusRequestStartAndQuitUntilHidden) {
    // With no hook set the click is still taken and nothing is shown.
    EXPECT_TRUE(ClickControl(C::FONTCONF));  // no view: nothing shows
    fontDialogRuns = 0;
    FontDialogHook = [] { ++fontDialogRuns; };
    EXPECT_TRUE(ClickControl(C::FONTCONF));
    EXPECT_EQ(fontDialogRuns, 1);

    // Headless there is no display driver: the check lists nothing.
    EXPECT_TRUE(ClickControl(C::CHECK1));
    // The memo keeps only its designed first line and DriverList stays empty.
    EXPECT_EQ(L.Memo1.Text.Count, 1);
    EXPECT_EQ(TextLine(L.Memo1.Text, 0), "**debug message**");
    EXPECT_EQ(L.DriverList.Count, 0);

    // QUIT1 and START1 only raise flags, QuitRequest and StartRequest, for the caller to act on.
    EXPECT_TRUE(ClickControl(C::QUIT1));
    EXPECT_EQ(QuitRequest, 1);
    EXPECT_TRUE(ClickControl(C::START1));
    EXPECT_EQ(L.StartRequest, 1);

    // After the start every menu and control is gone but keeps its state for the game's readers.
    L.StartRequest = 0;
    // The tick and spin value set here must survive HideLauncherControls.
    SetChecked(C::CheckBox14, true);
    SetSpinValue(C::SpinEdit1, 20);
    HideLauncherControls();
    for (C c : {C::START1, C::QUIT1, C::FONTCONF, C::CHECK1, C::CheckBox1, C::CheckBox14, C::Label3}) {
        EXPECT_FALSE(ClickControl(c)) << static_cast<int>(c);
    }
    // The refused START1 and FONTCONF left the flag at 0 and the hook count at 1.
    EXPECT_EQ(L.StartRequest, 0);
    EXPECT_EQ(fontDialogRuns, 1);
    // A box compares as its Checked value and a spin edit as its Value.
    EXPECT_EQ(L.CheckBox14, 1);
    EXPECT_EQ(L.SpinEdit1, 20);
    // Hiding also covers controls no menu reaches, such as the memo, a spin edit, a combo and a
    // label.
    EXPECT_EQ(L.Memo1.Visible | L.SpinEdit2.Visible | L.ComboBox17.Visible | L.Label2.Visible, 0);
}

TEST(LauncherModel, DriverCheckListsEveryDriverEachTime) {
    // Two drivers are listed for every check; the memo already holds its one designed line.
    const plat::RenderDriverInfo drivers[] = {{"hardware accelerated", "opengl"}, {"software", "software"}};
    plat::SetHeadlessRenderDrivers(drivers, 2);
    // Each check appends one memo line and one DriverList entry per driver without clearing either
    // list, so two checks give four of each after the first memo line.
    EXPECT_TRUE(ClickControl(C::CHECK1));
    EXPECT_TRUE(ClickControl(C::CHECK1));
    const char* const memo[] = {
        "**debug message**",
        "検出済み hardware accelerated (opengl)",
        "検出済み software (software)",
        "検出済み hardware accelerated (opengl)",
        "検出済み software (software)",
    };
    ASSERT_EQ(L.Memo1.Text.Count, 5);
    ASSERT_EQ(L.DriverList.Count, 4);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(TextLine(L.Memo1.Text, i), memo[i]) << i;
    for (int32_t i = 0; i < 4; ++i) {
        // A DriverList entry is its memo line without the leading word and space, so the expected
        // text drops that prefix by its byte length.
        EXPECT_EQ(TextLine(L.DriverList, i), std::string_view(memo[i + 1]).substr(std::strlen("検出済み ")))
            << i;
    }
}

TEST(LauncherModel, FormStartsAsDesigned) {
    // Program start (and every reset) gives the form as designed, before form creation touches it.
    struct BoxCase {
        const TLauncherCheckBox* box;
        uint8_t enabled, visible;
    };
    const BoxCase boxes[] = {
        {&L.CheckBox1, 1, 1},  {&L.CheckBox2, 0, 1},  {&L.CheckBox3, 0, 1},  {&L.CheckBox4, 1, 1},
        {&L.CheckBox5, 1, 0},  {&L.CheckBox6, 1, 1},  {&L.CheckBox7, 1, 1},  {&L.CheckBox8, 1, 0},
        {&L.CheckBox9, 1, 1},  {&L.CheckBox10, 1, 1}, {&L.CheckBox11, 1, 1}, {&L.CheckBox12, 1, 1},
        {&L.CheckBox13, 1, 1}, {&L.CheckBox14, 1, 1},
    };
    for (const BoxCase& b : boxes) {
        // The box number comes from its position, since the table lists CheckBox1 to CheckBox14 in
        // order.
        const auto n = &b - boxes + 1;
        EXPECT_EQ(b.box->Checked, 0) << "CheckBox" << n;
        EXPECT_EQ(b.box->Enabled, b.enabled) << "CheckBox" << n;
        EXPECT_EQ(b.box->Visible, b.visible) << "CheckBox" << n;
    }
    // The first, a middle and the last pad combo stand for the rest: no item shown, eight items,
    // hidden.
    for (const TLauncherComboBox* c : {&L.ComboBox1, &L.ComboBox8, &L.ComboBox16}) {
        EXPECT_EQ(c->ItemIndex, -1);
        EXPECT_EQ(c->ItemCount, 8);
        EXPECT_EQ(c->Visible, 0);
    }
    EXPECT_EQ(L.ComboBox17.ItemCount, 4);
    EXPECT_EQ(L.ComboBox17.Visible, 1);
    struct SpinCase {
        const TLauncherSpinEdit* spin;
        int32_t value, low, high;
        uint8_t visible;
    };
    const SpinCase spins[] = {
        {&L.SpinEdit1, 0, -100, 100, 1}, {&L.SpinEdit2, 0, -100, 100, 1}, {&L.SpinEdit3, 100, 0, 100, 0}};
    for (const SpinCase& s : spins) {
        EXPECT_EQ(s.spin->Value, s.value);
        EXPECT_EQ(s.spin->MinValue, s.low);
        EXPECT_EQ(s.spin->MaxValue, s.high);
        EXPECT_EQ(s.spin->Visible, s.visible);
    }
    EXPECT_EQ(L.Label1.Visible, 0);
    EXPECT_EQ(L.Label3.Visible + L.Label2.Visible + L.Label4.Visible, 3);
    EXPECT_EQ(L.Memo1.Visible, 0);
    EXPECT_EQ(L.Memo1.Text.Count, 1);
    EXPECT_EQ(TextLine(L.Memo1.Text, 0), "**debug message**");
    EXPECT_EQ(L.Button1.Visible | L.Button2.Visible, 0);
    EXPECT_EQ(L.Timer1.Enabled, 0);
    EXPECT_EQ(L.Timer1.IntervalMs, 80);
    EXPECT_EQ(L.DriverList.Count, 0);
    EXPECT_EQ(L.StartRequest, 0);
    EXPECT_EQ(FontDialogHook, nullptr);
    plat::RenderDriverInfo listed[2];
    // ListRenderDrivers reports no driver into a buffer room for two.
    EXPECT_EQ(plat::ListRenderDrivers(listed, 2), 0);
}

TEST(LauncherModel, TextListsKeepTheNewestLinesAndWholeCharacters) {
    TLauncherText list;
    for (int32_t i = 0; i < kLauncherTextLines + 3; ++i) AddTextLine(list, "line " + std::to_string(i));
    EXPECT_EQ(list.Count, kLauncherTextLines);
    EXPECT_EQ(TextLine(list, 0), "line 3");
    EXPECT_EQ(TextLine(list, kLauncherTextLines - 1), "line " + std::to_string(kLauncherTextLines + 2));
    // Reading at Count or past it gives an empty view.
    EXPECT_EQ(TextLine(list, kLauncherTextLines), "");

    // "検" is three bytes; 42 of them do not fit in a line, and the cut never splits one.
    std::string wide;
    // Fifty three-byte characters make 150 bytes.
    for (int32_t i = 0; i < 50; ++i) wide += "検";
    AddTextLine(list, wide);
    const std::string_view kept = TextLine(list, kLauncherTextLines - 1);
    // The cut keeps 126 bytes, a multiple of three, so the kept line is exactly the first 42
    // characters.
    EXPECT_EQ(kept.size(), 126u);
    EXPECT_EQ(kept, std::string_view(wide).substr(0, 126));
}

}  // namespace
