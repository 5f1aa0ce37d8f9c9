// The player's way through the game, played from a key script on the virtual clock (only waits move it,
// so what it shows is the pacing alone): every screen opens at once, and its frame meter reads 0 until the
// screen has run a whole second, then never part of one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame_observer.h"
#include "framework/shared_state.h"
#include "platform/clock.h"
#include "platform/pump.h"
#include "render/present.h"
#include "shell/program_entry.h"
#include "tests/shell/game_run.h"
#include "tests/shell/meter_rule.h"

// Its own namespace: the suite is compiled eight files to a unit, and other files name keys alike.
namespace screen_changes {

struct TShownFrame {
    TFrameTag Tag;
    uint64_t EndMs;
    int32_t Meter;
};
std::vector<TShownFrame> ShownFrames;

void NoteShownFrame(TFrameTag tag) { ShownFrames.push_back({tag, plat::NowMs(), MeasuredFps}); }

// A tap: the key down, and up 50 ms later.
void Tap(std::string& script, int32_t ms, const char* key) {
    script +=
        std::to_string(ms) + " key " + key + " down\n" + std::to_string(ms + 50) + " key " + key + " up\n";
}
void Taps(std::string& script, int32_t ms, const char* key, int32_t count) {
    for (int32_t i = 0; i < count; ++i) Tap(script, ms + 100 * i, key);
}

using namespace game_run::keys;

// A fight left from the pause: Esc, then down held with light punch past the pause's first 33 frames.
void QuitFromPause(std::string& script, int32_t ms) {
    Tap(script, ms, kEsc);
    script += std::to_string(ms + 200) + " key " + kDown + " down\n";
    script += std::to_string(ms + 1000) + " key " + kLightPunch + " down\n";
    script += std::to_string(ms + 1500) + " key " + kLightPunch + " up\n";
    script += std::to_string(ms + 1500) + " key " + kDown + " up\n";
}

// Versus the computer through both selects into the fight and out by the pause; the configuration screen
// and its palette editor; the arcade select into the versus screen and the fight, out by the pause; the
// replay archive; the exit item.
std::string PlayersWay() {
    std::string s;
    Tap(s, 1000, kLightPunch);  // versus the computer
    Tap(s, 2000, kHeavyPunch);  // both fighters
    Tap(s, 3500, kHeavyPunch);  // both colours
    QuitFromPause(s, 9000);
    Taps(s, 12000, kDown, 3);  // to CONFIG
    Tap(s, 12500, kLightPunch);
    Taps(s, 14000, kUp, 3);  // to the palette editor's row
    Tap(s, 14500, kLightPunch);
    Tap(s, 16500, kLightKick);  // saves and leaves
    Tap(s, 18000, kUp);         // to EXIT
    Tap(s, 18300, kLightPunch);
    Taps(s, 19500, kUp, 4);  // to ARCADE
    Tap(s, 20100, kLightPunch);
    Tap(s, 21500, kHeavyPunch);  // the ladder starts with the versus screen
    QuitFromPause(s, 33000);
    Tap(s, 36000, kUp);  // to the archive
    Tap(s, 36300, kLightPunch);
    Taps(s, 37500, kDown, 11);  // to its exit row
    Tap(s, 39000, kLightPunch);
    Taps(s, 40500, kDown, 6);  // to EXIT
    Tap(s, 41300, kLightPunch);
    return s;
}

// Each run of one loop as one word, the fight's own loops folded into "round".
std::string FoldedLoops() {
    std::string out;
    std::string last;
    for (const TShownFrame& f : ShownFrames) {
        std::string name = FrameTagName(f.Tag);
        if (name == "hitstop" || name == "superfreeze" || name.rfind("ko-", 0) == 0 || name == "wipe" ||
            name == "pause")
            name = "round";
        if (name == last) continue;
        out += (out.empty() ? "" : " ") + name;
        last = name;
    }
    return out;
}

class ScreenChanges : public game_run::GameRun {};

TEST_F(ScreenChanges, EveryScreenOpensAtOnceAndItsMeterReadsZeroUntilItsFirstWholeSecond) {
    // The editor saves into the fighter's folder: a folder of this run's own, not the build's.
    FillData({"thessa/"});
    ShownFrames.clear();
    Fresh();
    std::string error;
    ASSERT_TRUE(plat::LoadInputScriptText(PlayersWay(), "script", &error)) << error;
    FrameObserver = NoteShownFrame;
    TProgramOptions options;
    options.Start = true;
    options.Frames = 100000;
    const int status = ProgramMain(options);
    FrameObserver = nullptr;
    ASSERT_EQ(status, kExitDone);
    ASSERT_EQ(
        FoldedLoops(),
        "loading title versus-select color-select round color-select versus-select title config paleditor "
        "config title arcade-select versus round arcade-select arcade-close title archive title farewell "
        "fade");

    // At 60 a second no frame, the first of a loop included, ends more than one period after the one
    // before it: nothing stands still while a screen opens.
    const uint64_t period = 17;
    for (size_t k = 1; k < ShownFrames.size(); ++k) {
        EXPECT_LE(ShownFrames[k].EndMs - ShownFrames[k - 1].EndMs, period)
            << FrameTagName(ShownFrames[k - 1].Tag) << " frame " << k - 1 << " to "
            << FrameTagName(ShownFrames[k].Tag);
    }
    // Each screen's meter reads 0 until it has run a whole second, then whole seconds; the fights keep the
    // reading they found, also across their pauses.
    std::vector<meter_rule::TMeterFrame> meter;
    for (const TShownFrame& f : ShownFrames) meter.push_back({f.Tag, f.EndMs, f.Meter});
    EXPECT_GE(meter_rule::CheckMeter(meter, 60), 5);
}

}  // namespace screen_changes
