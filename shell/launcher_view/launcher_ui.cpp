// The launcher's controls in Dear ImGui. Each control is placed at its form position (shifted down by the
// menu bar) and drawn from a copy of the model's state; a click goes to the model's user click, whose
// handlers do the enabling and the exclusions. Nothing here holds a pointer into the model.
#include "shell/launcher_view/launcher_ui.h"

#include <imgui.h>

#include <cstdio>
#include <string>

#include "framework/shared_state.h"
#include "platform/reset.h"
#include "platform/text.h"

namespace {

using C = TLauncherControl;
using P = TLauncherUiPart;

// The main font's size; it sets the height of every frame-padded row together with kFramePadY.
constexpr float kFontPixels = 13.0f;
constexpr float kLabel3Pixels = 21.0f;
constexpr float kFramePadX = 3.0f;
// Worked: (17 - 13) / 2 = 2, so a frame is 13 + 2 * 2 = 17 pixels, the menu bar's own height.
constexpr float kFramePadY = (kLauncherMenuBarHeight - kFontPixels) / 2;  // a check box row is 17 high
constexpr char kFontFile[] = "ipamp.ttf";
constexpr char kFontPackage[] = "fonts-ipafont-mincho";

using L = TLauncherControls;

// Binds a control id to the member of TLauncherControls holding its state, so one loop reads every
// box without naming it; x and y are form coordinates in the client area, before Place adds the
// menu bar.
struct TCheckBoxPlace {
    C control;
    TLauncherCheckBox L::*box;
    int32_t x, y;
    const char* caption;
};
// The visible boxes in form order. CheckBox5 and CheckBox8 are never shown.
constexpr TCheckBoxPlace kCheckBoxes[] = {
    {C::CheckBox1, &L::CheckBox1, 16, 8, "640*480で起動してみる"},
    {C::CheckBox2, &L::CheckBox2, 16, 24, "拡大せずに中央に表示してみる"},
    {C::CheckBox3, &L::CheckBox3, 16, 40, "USE SCANLINE"},
    {C::CheckBox4, &L::CheckBox4, 16, 72, "fatal mode(for debug)"},
    {C::CheckBox6, &L::CheckBox6, 16, 104, "2ｐが22ｌｐで割り込もうとする（連携チェキ用）"},
    {C::CheckBox7, &L::CheckBox7, 16, 120, "走査線回帰と描画を同期させる"},
    {C::CheckBox9, &L::CheckBox9, 16, 88, "ハードウェアを封じる（パレットチェンジ対策）"},
    {C::CheckBox10, &L::CheckBox10, 16, 136, "速度重視の場面でパレットチェンジを抑止する（試験中）"},
    {C::CheckBox11, &L::CheckBox11, 16, 56, "エッジエンハンスメント（要マシンパワー"},
    {C::CheckBox12, &L::CheckBox12, 16, 152, "トリプルバッファを使わない"},
    {C::CheckBox13, &L::CheckBox13, 16, 168, "Flipを使わず\u3000Bltで画面更新"},
    {C::CheckBox14, &L::CheckBox14, 16, 184, "輪郭強調"},
};

// The combo's form position and width; its height comes from ImGui's frame height at the
// launcher's padding.
constexpr int32_t kComboX = 16, kComboY = 216, kComboWidth = 185;
constexpr const char* kLifeBarStyles[] = {
    "ニュルっと減るよ(default)",
    "ニュルニュル減るよ",
    "ニュルニュルニュル減るよ",
    "バキバキ減るよ（以前のモノ",
};

struct TSpinPlace {
    C control;
    TLauncherSpinEdit L::*spin;
    int32_t x, y;
};
// The two fields start 64 pixels apart and each is 57 wide, leaving 7 pixels between them.
constexpr TSpinPlace kSpinEdits[] = {{C::SpinEdit1, &L::SpinEdit1, 200, 240},
                                     {C::SpinEdit2, &L::SpinEdit2, 264, 240}};
// Worked: each typed field is 57 - 2 * 12 = 33 pixels wide, with the minus and plus buttons
// filling the remaining 24.
constexpr float kSpinButtonWidth = 12.0f;
constexpr float kSpinWidth = 57.0f;
constexpr float kSpinHeight = 22.0f;

struct TLabelPlace {
    C control;
    TLauncherLabel L::*label;
    int32_t x, y;
    const char* caption;
};
constexpr TLabelPlace kLabels[] = {{C::Label2, &L::Label2, 256, 224, "BG-GAMMA"},
                                   {C::Label4, &L::Label4, 200, 224, "GAMMA"}};
// The height matches kLabel3Pixels, so the clickable area is one line of the large font.
constexpr int32_t kLabel3X = 16, kLabel3Y = 240, kLabel3Width = 175, kLabel3Height = 21;
constexpr char kLabel3Caption[] = "DOLPHIN-MODE";

// Every string here is both drawn and fed to BuildGlyphRanges; a new caption must be added there
// too, or its glyphs will be missing from the atlas.
constexpr char kGameMenu[] = "GAME";
constexpr char kStartItem[] = "START";
constexpr char kQuitItem[] = "QUIT";
constexpr char kFontItem[] = "FONT";
constexpr char kDriverMenu[] = "DRIVER";
constexpr char kCheckItem[] = "CHECK";
// ImGui shows only the text before "##" but uses the whole string as the popup's id, so the dialog
// is titled FONT without sharing the FONT menu item's id.
constexpr char kFontDialog[] = "FONT##dialog";
constexpr char kFontDialogText[] = "IPA P Gothic 12";
constexpr char kOk[] = "OK";

constexpr int32_t kPartCount = static_cast<int32_t>(P::Count);

// Per-frame rectangles, and the menu headers' rectangles kept from a frame with the menu closed (an open
// menu's header is not the last item any more).
TLauncherUiRect gRects[kLauncherControlCount][kPartCount];
// Kept across frames: DrawLauncherUi clears gRects each frame but not these.
TLauncherUiRect gGameHeader;
TLauncherUiRect gDriverHeader;
// Set by ShowFontDialog through FontDialogHook and consumed by the next DrawFontDialog, because
// the popup can only be opened inside a frame.
bool gFontDialogWanted = false;
// Owned by the atlas; null before SetUpLauncherUi and after ForgetLauncherUi, and the drawing code
// falls back to the current font then.
ImFont* gMainFont = nullptr;
ImFont* gLabel3Font = nullptr;
// The glyphs the launcher shows; it must outlive the atlas build.
ImVector<ImWchar> gGlyphRanges;

// Clears everything, the kept menu headers included, whereas ForgetLauncherUi clears only the font
// state.
void ResetLauncherUi() {
    for (auto& control : gRects) {
        for (TLauncherUiRect& r : control) r = TLauncherUiRect{};
    }
    gGameHeader = TLauncherUiRect{};
    gDriverHeader = TLauncherUiRect{};
    gFontDialogWanted = false;
    gMainFont = nullptr;
    gLabel3Font = nullptr;
    gGlyphRanges.clear();
}
TORVE_REGISTER_RESET(ResetLauncherUi);

// No range check: callers pass only enum values below Count; LauncherUiRect does the checking for
// outside readers.
TLauncherUiRect& Slot(C control, P part) {
    return gRects[static_cast<int32_t>(control)][static_cast<int32_t>(part)];
}

// Anything stored through RectOf is marked drawn; a zeroed rect means not drawn.
TLauncherUiRect RectOf(ImVec2 min, ImVec2 max, const char* text) {
    return TLauncherUiRect{min.x, min.y, max.x, max.y, text, 1};
}

// The last item's rectangle.
void Record(C control, P part, const char* text) {
    // Must run straight after the item it describes, since ImGui reports only the last item's
    // rectangle.
    Slot(control, part) = RectOf(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), text);
}

// Cursor position in the window for a form position in the client area.
ImVec2 Place(int32_t x, int32_t y) {
    // Example: form position (16, 8) becomes (16, 25) in the window, 17 pixels below the bar's
    // top.
    return ImVec2(static_cast<float>(x), static_cast<float>(y + kLauncherMenuBarHeight));
}

// Only raises the flag; the popup opens in the next DrawLauncherUi.
void ShowFontDialog() { gFontDialogWanted = true; }

// The ranges are ImGui's default set plus every character of the launcher's strings, so the atlas
// bakes just the CJK glyphs the launcher shows.
void BuildGlyphRanges() {
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault());
    for (const TCheckBoxPlace& b : kCheckBoxes) builder.AddText(b.caption);
    for (const char* item : kLifeBarStyles) builder.AddText(item);
    for (const TLabelPlace& l : kLabels) builder.AddText(l.caption);
    for (const char* text : {kLabel3Caption, kGameMenu, kStartItem, kQuitItem, kFontItem, kDriverMenu,
                             kCheckItem, kFontDialogText, kOk}) {
        builder.AddText(text);
    }
    // BuildRanges appends, so a second set-up would otherwise duplicate the ranges.
    gGlyphRanges.clear();
    builder.BuildRanges(&gGlyphRanges);
}

// The whole file in ImGui's own memory, which the atlas frees; null when it cannot be read.
void* LoadFontFile(const std::string& path, size_t* bytes) {
    // An empty path counts as not found.
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    void* data = nullptr;
    // The size comes from seeking to the end; an empty file or a failed ftell gives no data.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
            // Allocated with ImGui's allocator so the atlas can free it with the same one.
            data = ImGui::MemAlloc(static_cast<size_t>(size));
            if (std::fread(data, 1, static_cast<size_t>(size), file) != static_cast<size_t>(size)) {
                ImGui::MemFree(data);
                data = nullptr;
            }
            *bytes = static_cast<size_t>(size);
        }
    }
    std::fclose(file);
    return data;
}

// Both font pointers are set on either path, so drawing never depends on the result; false only
// reports the fallback.
bool AddFonts() {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    size_t bytes = 0;
    void* data = LoadFontFile(plat::FindFontFile(kFontFile), &bytes);
    if (data == nullptr) {
        std::fprintf(stderr, "torve: font %s not found (package %s); the launcher uses a plain font\n",
                     kFontFile, kFontPackage);
        // The fallback is ImGui's built-in font at the same two sizes, without the launcher's CJK
        // glyphs.
        ImFontConfig main;
        main.SizePixels = kFontPixels;
        gMainFont = atlas->AddFontDefault(&main);
        ImFontConfig label3;
        label3.SizePixels = kLabel3Pixels;
        gLabel3Font = atlas->AddFontDefault(&label3);
        return false;
    }
    BuildGlyphRanges();
    // Both sizes share the file's bytes; the atlas frees them once, with the first font.
    ImFontConfig main;
    // One-times oversampling and horizontal pixel snapping keep the 13-pixel text sharp and
    // unblurred.
    main.OversampleH = 1;
    main.OversampleV = 1;
    main.PixelSnapH = true;
    gMainFont =
        atlas->AddFontFromMemoryTTF(data, static_cast<int>(bytes), kFontPixels, &main, gGlyphRanges.Data);
    // Copies main's oversampling and snapping, then opts out of owning the shared bytes.
    ImFontConfig label3 = main;
    label3.FontDataOwnedByAtlas = false;
    // Default ranges suffice here: the large font draws only the ASCII caption of Label3.
    gLabel3Font = atlas->AddFontFromMemoryTTF(data, static_cast<int>(bytes), kLabel3Pixels, &label3,
                                              atlas->GetGlyphRangesDefault());
    return true;
}

// The tick is a local copy; Checkbox changes only that copy, the model learns of it through
// ClickControl, and the next frame draws the model's result.
void DrawCheckBoxes() {
    for (const TCheckBoxPlace& b : kCheckBoxes) {
        const TLauncherCheckBox& box = LauncherControls.*b.box;
        if (!box.Visible) continue;
        bool ticked = box.Checked != 0;
        ImGui::SetCursorPos(Place(b.x, b.y));
        ImGui::BeginDisabled(!box.Enabled);
        if (ImGui::Checkbox(b.caption, &ticked)) ClickControl(b.control);
        ImGui::EndDisabled();
        Record(b.control, P::Whole, b.caption);
    }
}

void DrawLifeBarCombo() {
    const TLauncherComboBox& combo = LauncherControls.ComboBox17;
    if (!combo.Visible) return;
    // An index outside 0..3, such as -1, shows an empty preview and selects nothing in the list.
    const int32_t index = combo.ItemIndex;
    const char* preview =
        index >= 0 && index < static_cast<int32_t>(IM_ARRAYSIZE(kLifeBarStyles)) ? kLifeBarStyles[index] : "";
    const ImVec2 at = Place(kComboX, kComboY);
    ImGui::SetCursorPos(at);
    ImGui::SetNextItemWidth(static_cast<float>(kComboWidth));
    ImGui::BeginDisabled(!combo.Enabled);
    // The box's own rectangle: an open combo's last item is its list.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + kComboWidth, min.y + ImGui::GetFrameHeight());
    Slot(C::ComboBox17, P::Whole) = RectOf(min, max, preview);
    if (ImGui::BeginCombo("##ComboBox17", preview)) {
        for (int32_t i = 0; i < static_cast<int32_t>(IM_ARRAYSIZE(kLifeBarStyles)); ++i) {
            if (ImGui::Selectable(kLifeBarStyles[i], i == index)) SelectItem(C::ComboBox17, i);
            // Item i lands in part Item0 + i; the four styles fill Item0 to Item3 exactly.
            Record(C::ComboBox17, static_cast<P>(static_cast<int32_t>(P::Item0) + i), kLifeBarStyles[i]);
        }
        ImGui::EndCombo();
    }
    ImGui::EndDisabled();
}

// An int field between a minus and a plus button; the model clamps what is typed or stepped.
void DrawSpinEdits() {
    // Worked: (22 - 13) / 2 = 4.5 pixels of vertical padding makes the field 22 high, like its
    // buttons.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(kFramePadX, (kSpinHeight - kFontPixels) / 2));
    // Zero spacing keeps the field and its two buttons flush, so Whole spans exactly 57 pixels.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, 0));
    for (const TSpinPlace& s : kSpinEdits) {
        const TLauncherSpinEdit& spin = LauncherControls.*s.spin;
        if (!spin.Visible) continue;
        // Both spin edits use the same labels "##value", "-" and "+"; the control id keeps their
        // ImGui ids apart.
        ImGui::PushID(static_cast<int>(s.control));
        ImGui::BeginDisabled(!spin.Enabled);
        ImGui::SetCursorPos(Place(s.x, s.y));
        int value = spin.Value;
        ImGui::SetNextItemWidth(kSpinWidth - 2 * kSpinButtonWidth);
        // Steps of 0 hide InputInt's own step buttons, leaving the custom minus and plus.
        if (ImGui::InputInt("##value", &value, 0, 0)) SetSpinValue(s.control, value);
        const ImVec2 fieldMin = ImGui::GetItemRectMin();
        // Holding a button steps repeatedly, one SetSpinValue per repeat.
        ImGui::PushButtonRepeat(true);
        ImGui::SameLine(0, 0);
        if (ImGui::Button("-", ImVec2(kSpinButtonWidth, kSpinHeight))) {
            // Steps from the model's value, not the local copy, so a value the model clamped is
            // not stepped past.
            SetSpinValue(s.control, spin.Value - 1);
        }
        Record(s.control, P::Minus, "-");
        ImGui::SameLine(0, 0);
        if (ImGui::Button("+", ImVec2(kSpinButtonWidth, kSpinHeight))) {
            SetSpinValue(s.control, spin.Value + 1);
        }
        Record(s.control, P::Plus, "+");
        ImGui::PopButtonRepeat();
        // From the field's left edge to the plus button's right edge.
        Slot(s.control, P::Whole) = RectOf(fieldMin, ImGui::GetItemRectMax(), nullptr);
        ImGui::EndDisabled();
        ImGui::PopID();
    }
    ImGui::PopStyleVar(2);
}

void DrawLabels() {
    for (const TLabelPlace& l : kLabels) {
        const TLauncherLabel& label = LauncherControls.*l.label;
        if (!label.Visible) continue;
        ImGui::SetCursorPos(Place(l.x, l.y));
        if (label.Red) ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 0, 0, 255));
        ImGui::TextUnformatted(l.caption);
        if (label.Red) ImGui::PopStyleColor();
        Record(l.control, P::Whole, l.caption);
    }
}

// DOLPHIN-MODE: the large font drawn twice, a pixel apart, for a bold face; the whole label is clickable.
void DrawLabel3() {
    const TLauncherLabel& label = LauncherControls.Label3;
    if (!label.Visible) return;
    ImGui::SetCursorPos(Place(kLabel3X, kLabel3Y));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The invisible button takes the click; the caption is drawn afterwards on the draw list at
    // the saved position, so it does not move the cursor.
    if (ImGui::InvisibleButton("##Label3", ImVec2(kLabel3Width, kLabel3Height))) ClickControl(C::Label3);
    Record(C::Label3, P::Whole, kLabel3Caption);
    const ImU32 colour = label.Red ? IM_COL32(255, 0, 0, 255) : ImGui::GetColorU32(ImGuiCol_Text);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    ImFont* font = gLabel3Font != nullptr ? gLabel3Font : ImGui::GetFont();
    draw->AddText(font, kLabel3Pixels, at, colour, kLabel3Caption);
    draw->AddText(font, kLabel3Pixels, ImVec2(at.x + 1, at.y), colour, kLabel3Caption);
}

// A menu header's rectangle is the last item only while its menu is closed; it does not move.
bool MenuHeader(const char* text, const TLauncherMenuItem& item, C control, TLauncherUiRect* kept) {
    // While the menu is open the last item lies inside it, so the rectangle kept from a closed
    // frame stands in; before any closed frame, kept is undrawn and the slot stays empty.
    if (!item.Visible) return false;
    const bool open = ImGui::BeginMenu(text, item.Enabled != 0);
    if (!open) *kept = RectOf(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), text);
    if (kept->drawn) Slot(control, P::Whole) = *kept;
    return open;
}

void MenuEntry(const char* text, const TLauncherMenuItem& item, C control) {
    if (!item.Visible) return;
    if (ImGui::MenuItem(text, nullptr, false, item.Enabled != 0)) ClickControl(control);
    Record(control, P::Whole, text);
}

void DrawMenuBar() {
    const TLauncherControls& l = LauncherControls;
    // BeginMenuBar only succeeds because the window carries ImGuiWindowFlags_MenuBar.
    if (!l.MainMenu1.Visible || !ImGui::BeginMenuBar()) return;
    if (MenuHeader(kGameMenu, l.GAME1, C::GAME1, &gGameHeader)) {
        MenuEntry(kStartItem, l.START1, C::START1);
        MenuEntry(kQuitItem, l.QUIT1, C::QUIT1);
        ImGui::EndMenu();
    }
    // FONT is an item directly on the bar, between the two menus, not inside either.
    MenuEntry(kFontItem, l.FONTCONF, C::FONTCONF);
    if (MenuHeader(kDriverMenu, l.DRIVER1, C::DRIVER1, &gDriverHeader)) {
        MenuEntry(kCheckItem, l.CHECK1, C::CHECK1);
        ImGui::EndMenu();
    }
    ImGui::EndMenuBar();
}

// FONT: names the font the dialog offers; the choice is never used.
void DrawFontDialog() {
    // Opened here, inside the launcher window, so OpenPopup and BeginPopupModal share one id
    // stack.
    if (gFontDialogWanted) {
        ImGui::OpenPopup(kFontDialog);
        gFontDialogWanted = false;
    }
    if (!ImGui::BeginPopupModal(kFontDialog, nullptr,
                                ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
        return;
    }
    ImGui::TextUnformatted(kFontDialogText);
    if (ImGui::Button(kOk, ImVec2(60, 0))) ImGui::CloseCurrentPopup();
    // The dialog's OK button is a part of the FONT control, not a control of its own.
    Record(C::FONTCONF, P::Ok, kOk);
    ImGui::EndPopup();
}

}  // namespace

bool SetUpLauncherUi() {
    ImGuiIO& io = ImGui::GetIO();
    // No settings or log file is read or written.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsLight();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0;
    style.WindowBorderSize = 0;
    style.WindowPadding = ImVec2(8, 8);
    style.FramePadding = ImVec2(kFramePadX, kFramePadY);
    style.ItemInnerSpacing = ImVec2(4, 4);
    style.FrameBorderSize = 1;
    // Cleared again by CloseLauncherView together with the ImGui context.
    FontDialogHook = ShowFontDialog;
    return AddFonts();
}

void ForgetLauncherUi() {
    gMainFont = nullptr;
    gLabel3Font = nullptr;
    gGlyphRanges.clear();
}

void DrawLauncherUi() {
    // Every frame starts with every control undrawn; only what the frame draws gets a rectangle.
    for (auto& control : gRects) {
        for (TLauncherUiRect& r : control) r = TLauncherUiRect{};
    }
    const ImGuiIO& io = ImGui::GetIO();
    // The window covers the whole display, menu bar included, and the flags keep it fixed.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    constexpr ImGuiWindowFlags kFlags =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoCollapse |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoBringToFrontOnFocus;
    // Pushed only when set, and popped under the same test so the font stack stays balanced.
    if (gMainFont != nullptr) ImGui::PushFont(gMainFont);
    if (ImGui::Begin("T O R V E", nullptr, kFlags)) {
        DrawMenuBar();
        DrawCheckBoxes();
        DrawLifeBarCombo();
        DrawLabels();
        DrawSpinEdits();
        DrawLabel3();
        DrawFontDialog();
    }
    // ImGui requires End after every Begin, whatever Begin returned.
    ImGui::End();
    if (gMainFont != nullptr) ImGui::PopFont();
}

TLauncherUiRect LauncherUiRect(TLauncherControl control, TLauncherUiPart part) {
    const int32_t c = static_cast<int32_t>(control);
    const int32_t p = static_cast<int32_t>(part);
    // Out-of-range ids yield a zeroed rectangle whose drawn is 0.
    if (c < 0 || c >= kLauncherControlCount || p < 0 || p >= kPartCount) return {};
    return gRects[c][p];
}
