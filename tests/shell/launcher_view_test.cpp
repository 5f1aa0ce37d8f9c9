// The launcher's view without a backend: an ImGui context with a built atlas and a mouse set per frame.
// Clicks land on the centres of the rectangles the view recorded; the launcher model is checked after.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/joykeyex2.h"
#include "framework/shared_state.h"
#include "platform/render_drivers.h"
#include "platform/vk.h"
#include "shell/launcher_model.h"
#include "shell/launcher_view/launcher_ui.h"

namespace {

using C = TLauncherControl;
using P = TLauncherUiPart;
TLauncherControls& View = LauncherControls;

class LauncherView : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        fontFound_ = SetUpLauncherUi();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(kLauncherClientWidth, kLauncherClientHeight + kLauncherMenuBarHeight);
        io.DeltaTime = 1.0f / 60;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        Frame();
    }
    void TearDown() override { ImGui::DestroyContext(); }

    // One frame with the pointer at (x, y), the left button held or not.
    void Frame(float x = -1, float y = -1, bool down = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        DrawLauncherUi();
        ImGui::Render();
    }

    // Moves to the centre of what the last frame drew, presses and releases there. False when the
    // part was not drawn.
    bool Click(C control, P part = P::Whole) {
        const TLauncherUiRect r = LauncherUiRect(control, part);
        if (!r.drawn) return false;
        const float x = (r.left + r.right) / 2;
        const float y = (r.top + r.bottom) / 2;
        Frame(x, y, false);
        Frame(x, y, true);
        Frame(x, y, false);
        Frame(x, y, false);
        return true;
    }

    void Type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(*c));
            Frame();
        }
    }

    bool fontFound_ = false;
};

// Decodes UTF-8 into code points (the captions are well formed).
std::vector<uint32_t> CodePoints(const char* text) {
    std::vector<uint32_t> out;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != 0;) {
        const int extra = *p >= 0xF0 ? 3 : *p >= 0xE0 ? 2 : *p >= 0xC0 ? 1 : 0;
        uint32_t c = extra == 0 ? *p : *p & (0x3F >> extra);
        ++p;
        for (int i = 0; i < extra && *p != 0; ++i, ++p) c = (c << 6) | (*p & 0x3F);
        out.push_back(c);
    }
    return out;
}

struct TShown {
    C control;
    int32_t x, y;  // form position in the client area
    const char* caption;
};
// What the launcher shows at start, where, with which caption.
const TShown kShownAtStart[] = {
    {C::CheckBox1, 16, 8, "640*480で起動してみる"},
    {C::CheckBox2, 16, 24, "拡大せずに中央に表示してみる"},
    {C::CheckBox3, 16, 40, "USE SCANLINE"},
    {C::CheckBox11, 16, 56, "エッジエンハンスメント（要マシンパワー"},
    {C::CheckBox4, 16, 72, "fatal mode(for debug)"},
    {C::CheckBox9, 16, 88, "ハードウェアを封じる（パレットチェンジ対策）"},
    {C::CheckBox6, 16, 104, "2ｐが22ｌｐで割り込もうとする（連携チェキ用）"},
    {C::CheckBox7, 16, 120, "走査線回帰と描画を同期させる"},
    {C::CheckBox10, 16, 136, "速度重視の場面でパレットチェンジを抑止する（試験中）"},
    {C::CheckBox12, 16, 152, "トリプルバッファを使わない"},
    {C::CheckBox13, 16, 168, "Flipを使わず\u3000Bltで画面更新"},
    {C::CheckBox14, 16, 184, "輪郭強調"},
    {C::ComboBox17, 16, 216, "ニュルっと減るよ(default)"},
    {C::Label4, 200, 224, "GAMMA"},
    {C::Label2, 256, 224, "BG-GAMMA"},
    {C::Label3, 16, 240, "DOLPHIN-MODE"},
    {C::SpinEdit1, 200, 240, nullptr},
    {C::SpinEdit2, 264, 240, nullptr},
};
const C kNeverShown[] = {
    C::Label1,     C::Memo1,      C::CheckBox5,  C::CheckBox8,  C::ComboBox1,  C::ComboBox2,
    C::ComboBox3,  C::ComboBox4,  C::ComboBox5,  C::ComboBox6,  C::ComboBox7,  C::ComboBox8,
    C::ComboBox9,  C::ComboBox10, C::ComboBox11, C::ComboBox12, C::ComboBox13, C::ComboBox14,
    C::ComboBox15, C::ComboBox16, C::SpinEdit3,  C::Button1,    C::Button2,    C::Timer1,
};

TEST_F(LauncherView, ShowsTheVisibleControlsAtTheirPlacesWithTheirExactCaptions) {
    for (const TShown& s : kShownAtStart) {
        const TLauncherUiRect r = LauncherUiRect(s.control);
        SCOPED_TRACE(static_cast<int>(s.control));
        ASSERT_TRUE(r.drawn);
        EXPECT_EQ(r.left, s.x);
        EXPECT_EQ(r.top, s.y + kLauncherMenuBarHeight);
        EXPECT_GT(r.right, r.left);
        EXPECT_GT(r.bottom, r.top);
        EXPECT_LE(r.right, kLauncherClientWidth);
        if (s.caption != nullptr) {
            EXPECT_STREQ(r.text, s.caption);
        }
    }
    for (C c : kNeverShown) EXPECT_FALSE(LauncherUiRect(c).drawn) << static_cast<int>(c);

    // The menu bar: GAME, FONT and DRIVER in a row above the client area, without mnemonics.
    const C headers[] = {C::GAME1, C::FONTCONF, C::DRIVER1};
    const char* texts[] = {"GAME", "FONT", "DRIVER"};
    float previousRight = 0;
    for (int i = 0; i < 3; ++i) {
        const TLauncherUiRect r = LauncherUiRect(headers[i]);
        ASSERT_TRUE(r.drawn) << texts[i];
        EXPECT_STREQ(r.text, texts[i]);
        EXPECT_GE(r.left, previousRight);
        EXPECT_LE(r.bottom, kLauncherMenuBarHeight + 1);
        previousRight = r.right;
    }

    // A hidden control is not drawn and its place takes no click.
    View.CheckBox14.Visible = 0;
    const TLauncherUiRect was = LauncherUiRect(C::CheckBox14);
    Frame();
    EXPECT_FALSE(LauncherUiRect(C::CheckBox14).drawn);
    const float x = (was.left + was.right) / 2, y = (was.top + was.bottom) / 2;
    Frame(x, y, true);
    Frame(x, y, false);
    EXPECT_EQ(View.CheckBox14.Checked, 0);

    // After the game's start nothing of the launcher is drawn.
    HideLauncherControls();
    Frame();
    for (int32_t c = 0; c < kLauncherControlCount; ++c) {
        EXPECT_FALSE(LauncherUiRect(static_cast<C>(c)).drawn) << c;
    }
}

TEST_F(LauncherView, EachBoxClickReachesItsOwnBoxOnly) {
    const C boxes[] = {C::CheckBox1,  C::CheckBox2,  C::CheckBox3,  C::CheckBox4,
                       C::CheckBox6,  C::CheckBox7,  C::CheckBox9,  C::CheckBox10,
                       C::CheckBox11, C::CheckBox12, C::CheckBox13, C::CheckBox14};
    // Every box of the form, shown or not.
    const TLauncherCheckBox* members[] = {
        &View.CheckBox1,  &View.CheckBox2,  &View.CheckBox3,  &View.CheckBox4, &View.CheckBox5,
        &View.CheckBox6,  &View.CheckBox7,  &View.CheckBox8,  &View.CheckBox9, &View.CheckBox10,
        &View.CheckBox11, &View.CheckBox12, &View.CheckBox13, &View.CheckBox14};
    const auto ticked = [&members] {
        std::vector<C> out;
        for (int32_t i = 0; i < 14; ++i) {
            if (members[i]->Checked) out.push_back(static_cast<C>(static_cast<int32_t>(C::CheckBox1) + i));
        }
        return out;
    };
    for (C box : boxes) {
        SCOPED_TRACE(static_cast<int>(box));
        View = TLauncherControls{};
        View.CheckBox2.Enabled = View.CheckBox3.Enabled = 1;
        Frame();
        ASSERT_TRUE(Click(box));
        // Ticking the software box ticks 640x480 as well.
        std::vector<C> expected =
            box == C::CheckBox9 ? std::vector<C>{C::CheckBox1, C::CheckBox9} : std::vector<C>{box};
        EXPECT_EQ(ticked(), expected);
        ASSERT_TRUE(Click(box));
        expected = box == C::CheckBox9 ? std::vector<C>{C::CheckBox1} : std::vector<C>{};
        EXPECT_EQ(ticked(), expected);
    }
}

TEST_F(LauncherView, DisabledBoxesTakeNoClickAndKeepTheirTicks) {
    // At start the centring and scanline boxes are disabled.
    EXPECT_TRUE(Click(C::CheckBox2));
    EXPECT_TRUE(Click(C::CheckBox3));
    EXPECT_EQ(View.CheckBox2.Checked | View.CheckBox3.Checked | Settings.CenterNoZoom | Settings.Scanlines,
              0);

    Click(C::CheckBox1);
    Click(C::CheckBox2);
    Click(C::CheckBox3);
    EXPECT_EQ(Settings.Use640x480, 1);
    EXPECT_EQ(Settings.CenterNoZoom, 1);
    EXPECT_EQ(Settings.Scanlines, 1);
    // Edge enhancement and scanlines exclude each other, both ways.
    Click(C::CheckBox11);
    EXPECT_EQ(View.CheckBox3.Checked, 0);
    EXPECT_EQ(Settings.Scanlines, 0);
    Click(C::CheckBox3);
    EXPECT_EQ(View.CheckBox11.Checked, 0);
    EXPECT_EQ(View.CheckBox3.Checked, 1);

    // Unticking 640x480 disables both and keeps their ticks; clicks then do nothing.
    Click(C::CheckBox1);
    EXPECT_EQ(View.CheckBox2.Enabled | View.CheckBox3.Enabled, 0);
    Click(C::CheckBox2);
    Click(C::CheckBox3);
    EXPECT_EQ(View.CheckBox2.Checked, 1);
    EXPECT_EQ(View.CheckBox3.Checked, 1);
    EXPECT_EQ(Settings.CenterNoZoom, 1);
    EXPECT_TRUE(LauncherUiRect(C::CheckBox2).drawn);

    // Unticking the software box leaves 640x480 ticked.
    Click(C::CheckBox9);
    Click(C::CheckBox9);
    EXPECT_EQ(View.CheckBox9.Checked, 0);
    EXPECT_EQ(View.CheckBox1.Checked, 1);
    EXPECT_EQ(Settings.Use640x480, 1);
}

TEST_F(LauncherView, LifeBarStyleIsChosenFromItsList) {
    EXPECT_STREQ(LauncherUiRect(C::ComboBox17).text, "ニュルっと減るよ(default)");
    EXPECT_FALSE(LauncherUiRect(C::ComboBox17, P::Item0).drawn);
    const char* items[] = {"ニュルっと減るよ(default)", "ニュルニュル減るよ", "ニュルニュルニュル減るよ",
                           "バキバキ減るよ（以前のモノ"};
    for (int32_t pick : {3, 1, 0, 2, 3}) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(Click(C::ComboBox17));
        for (int32_t i = 0; i < 4; ++i) {
            const TLauncherUiRect item = LauncherUiRect(C::ComboBox17, static_cast<P>(int32_t(P::Item0) + i));
            ASSERT_TRUE(item.drawn) << i;
            EXPECT_STREQ(item.text, items[i]);
        }
        ASSERT_TRUE(Click(C::ComboBox17, static_cast<P>(int32_t(P::Item0) + pick)));
        // The HUD reads the box's own index.
        EXPECT_EQ(View.ComboBox17.ItemIndex, pick);
        EXPECT_STREQ(LauncherUiRect(C::ComboBox17).text, items[pick]);
        EXPECT_FALSE(LauncherUiRect(C::ComboBox17, P::Item0).drawn);
    }
}

TEST_F(LauncherView, SpinEditsStepAndTakeTypedValuesWithinTheirRange) {
    struct Case {
        C spin;
        TLauncherSpinEdit* model;
    };
    for (const Case& c : {Case{C::SpinEdit1, &View.SpinEdit1}, Case{C::SpinEdit2, &View.SpinEdit2}}) {
        SCOPED_TRACE(static_cast<int>(c.spin));
        SetSpinValue(c.spin, 99);
        Frame();
        Click(c.spin, P::Plus);
        EXPECT_EQ(c.model->Value, 100);
        Click(c.spin, P::Plus);
        EXPECT_EQ(c.model->Value, 100);
        Click(c.spin, P::Minus);
        EXPECT_EQ(c.model->Value, 99);

        // Typed over the selected text: the model clamps.
        ASSERT_TRUE(Click(c.spin, P::Whole));
        Type("-250");
        EXPECT_EQ(c.model->Value, -100);
        Click(c.spin, P::Minus);
        EXPECT_EQ(c.model->Value, -100);
    }
}

TEST_F(LauncherView, DolphinModeTurnsRedAndRemapsThePads) {
    SetDefaultPadKeys();
    ASSERT_TRUE(Click(C::Label3));
    EXPECT_EQ(View.Label3.Red, 1);
    EXPECT_EQ(JOY2.ButtonKeys[6], plat::vk::F4);
    EXPECT_EQ(JOY.UpKey, 'Y');
}

TEST_F(LauncherView, MenusStartQuitListDriversAndShowTheFontDialog) {
    // GAME opens on a click; its entries are drawn only while it is open.
    EXPECT_FALSE(LauncherUiRect(C::START1).drawn);
    ASSERT_TRUE(Click(C::GAME1));
    ASSERT_TRUE(LauncherUiRect(C::START1).drawn);
    EXPECT_STREQ(LauncherUiRect(C::START1).text, "START");
    EXPECT_STREQ(LauncherUiRect(C::QUIT1).text, "QUIT");
    EXPECT_GT(LauncherUiRect(C::QUIT1).top, LauncherUiRect(C::START1).top);
    ASSERT_TRUE(Click(C::START1));
    EXPECT_EQ(View.StartRequest, 1);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_FALSE(LauncherUiRect(C::START1).drawn);

    View.StartRequest = 0;
    Click(C::GAME1);
    ASSERT_TRUE(Click(C::QUIT1));
    EXPECT_EQ(QuitRequest, 1);
    EXPECT_EQ(View.StartRequest, 0);

    const plat::RenderDriverInfo drivers[] = {{"software", "software"}};
    plat::SetHeadlessRenderDrivers(drivers, 1);
    ASSERT_TRUE(Click(C::DRIVER1));
    EXPECT_STREQ(LauncherUiRect(C::CHECK1).text, "CHECK");
    ASSERT_TRUE(Click(C::CHECK1));
    ASSERT_EQ(View.DriverList.Count, 1);
    EXPECT_EQ(TextLine(View.DriverList, 0), "software (software)");

    // FONT is an entry of the bar itself: a small modal box with OK.
    ASSERT_TRUE(Click(C::FONTCONF));
    ASSERT_TRUE(LauncherUiRect(C::FONTCONF, P::Ok).drawn);
    // While it is up the launcher takes no click.
    Click(C::CheckBox14);
    EXPECT_EQ(View.CheckBox14.Checked, 0);
    ASSERT_TRUE(Click(C::FONTCONF, P::Ok));
    EXPECT_FALSE(LauncherUiRect(C::FONTCONF, P::Ok).drawn);
    Click(C::CheckBox14);
    EXPECT_EQ(View.CheckBox14.Checked, 1);
}

TEST_F(LauncherView, EveryShownTextHasItsGlyphsAndNoSettingsFileAppears) {
    if (!fontFound_) GTEST_SKIP() << "the launcher's font is not installed";
    Click(C::GAME1);
    std::vector<const char*> texts;
    for (int32_t c = 0; c < kLauncherControlCount; ++c) {
        for (int32_t p = 0; p < int32_t(P::Count); ++p) {
            const TLauncherUiRect r = LauncherUiRect(static_cast<C>(c), static_cast<P>(p));
            if (r.drawn && r.text != nullptr) texts.push_back(r.text);
        }
    }
    for (const char* item : {"ニュルニュル減るよ", "ニュルニュルニュル減るよ", "バキバキ減るよ（以前のモノ",
                             "IPA P Gothic 12", "DRIVER", "CHECK", "FONT", "OK"}) {
        texts.push_back(item);
    }
    ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    for (const char* text : texts) {
        for (uint32_t c : CodePoints(text)) {
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                << text << ": U+" << std::hex << c;
        }
    }
    // U+3000 is among them, in the blit box's caption.
    EXPECT_NE(font->FindGlyphNoFallback(0x3000), nullptr);
    EXPECT_EQ(ImGui::GetIO().IniFilename, nullptr);
    EXPECT_EQ(ImGui::GetIO().LogFilename, nullptr);
    ImGui::DestroyContext();
    EXPECT_FALSE(std::filesystem::exists("imgui.ini"));
    ImGui::CreateContext();
}

}  // namespace
