/*
 * Plays one match from command-line options and prints a summary that can be checked against a
 * stored one. ParseBattleOptions fills a TBattleOptions. RunBattleHarness then resets this file's
 * run state, checks both fighters, loads the button scripts and hands over to PlayHarnessMatch,
 * which applies the settings, starts the battle system, loads the fighters and installs
 * HarnessObserver as the FrameObserver for the optional screens and the match. HarnessObserver
 * logs the digest for each frame, counts round frames against the cap, keeps the round's last
 * picture when a dump is wanted and presses the scripted keys for the next frame. After the match,
 * the summary goes to Out and optionally to a file, is compared with the expected one, and the
 * devices are released before any dump is written.
 */
#include "engine/match_harness.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/battle_start.h"
#include "engine/fighter_loading.h"
#include "engine/frame_observer.h"
#include "engine/joykeyex2.h"
#include "engine/match.h"
#include "engine/match_digest.h"
#include "engine/match_screens.h"
#include "engine/round_steps.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/sheets.h"

namespace {

constexpr int32_t kMaxRounds = 5;
constexpr int32_t kMaxHandicap = 100;
constexpr int32_t kMaxFrameSkip = 60;
constexpr int32_t kLowestSpeed = 54;
constexpr int32_t kHighestSpeed = 120;
constexpr int64_t kMaxFrameCap = 1000000000;
// Bit 0 and bit 1 together, the same bit layout TBattleOptions::ComputerSides uses: both sides are
// played by the computer.
constexpr int32_t kBothSides = 3;
// Bit 1 only: player 2 is the computer.
constexpr int32_t kPlayer2Side = 2;
// Up, down, left, right, eight buttons and start, matching script bits 0 to 12.
constexpr int32_t kScriptKeys = 13;

// What the observer keeps during a run.
struct THarnessRun {
    // The parsed steps of each side, with frames strictly rising as ParseButtonScript requires.
    std::vector<TScriptStep> Scripts[2];
    // Index of the first step not yet applied; ApplyScripts only moves it forward.
    size_t NextStep[2] = {0, 0};
    bool Scripted[2] = {false, false};
    // Zero means the rounds run uncapped.
    int64_t FrameCap = 0;
    // Counts only frames tagged Round, so frames of the versus and win screens do not bring the
    // cap closer.
    int64_t RoundFrames = 0;
    // Set on the frame that reaches the cap, so RequestMatchQuit is called once and the summary
    // can be named "capped".
    bool Capped = false;
    // Copied from the options; called for every tagged frame after its digest entry.
    void (*AfterFrame)(TFrameTag tag) = nullptr;
    bool KeepPicture = false;  // a dump was asked for
    bool PictureKept = false;  // FightPicture holds a round's last frame
};

// Emptied by ResetHarness at the start of each RunBattleHarness and by the registered reset.
THarnessRun Run;
// The picture of the last round's last frame, kept while a dump is wanted: the closing wipe, the win
// screen and the release of the devices change what is shown after it.
plat::ShownPicture FightPicture;

// Accepts only text that strtoll consumes completely and that lies in [low, high]; *value is left
// untouched on failure. For example, "12x" fails because end stops at 'x', "-5" fails against low
// 0, and an overflowing number fails through errno.
bool ParseInt(const char* text, int64_t low, int64_t high, int64_t* value) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    *value = v;
    return true;
}

// The word "test" selects kTestFighterId; anything else must be an integer from 0 to
// kHarnessMaxFighterId.
bool ParseFighter(const char* text, int32_t* id) {
    if (text != nullptr && std::strcmp(text, "test") == 0) {
        *id = kTestFighterId;
        return true;
    }
    int64_t v = 0;
    if (!ParseInt(text, 0, kHarnessMaxFighterId, &v)) return false;
    *id = static_cast<int32_t>(v);
    return true;
}

// Maps the word to a bit mask: "1" gives 1 (player 1), "2" gives 2, "both" gives 3 and "none"
// gives 0.
bool ParseComputerSides(const char* text, int32_t* sides) {
    if (text == nullptr) return false;
    const std::string s = text;
    if (s == "both")
        *sides = kBothSides;
    else if (s == "1")
        *sides = 1;
    else if (s == "2")
        *sides = kPlayer2Side;
    else if (s == "none")
        *sides = 0;
    else
        return false;
    return true;
}

// Splits at the first comma and requires both halves to be 0..100. For example, "10,100" gives 10
// and 100, while "10,20,30" fails because "20,30" is not an integer. Nothing is written unless
// both halves parse.
bool ParseHandicaps(const char* text, int32_t* handicap) {
    if (text == nullptr) return false;
    const char* comma = std::strchr(text, ',');
    if (comma == nullptr) return false;
    const std::string first(text, comma);
    int64_t a = 0;
    int64_t b = 0;
    if (!ParseInt(first.c_str(), 0, kMaxHandicap, &a) || !ParseInt(comma + 1, 0, kMaxHandicap, &b))
        return false;
    handicap[0] = static_cast<int32_t>(a);
    handicap[1] = static_cast<int32_t>(b);
    return true;
}

// ORs the bit of each '+'-separated name into *buttons. For example, "up+b1" gives 1|16 = 17, and
// "b3" gives kScriptButton1 << 2 = bit 6. Leading and trailing '+' are rejected up front, and "++"
// yields an empty part, which fails. A repeated name sets the same bit again.
bool ParseButtons(const std::string& word, uint16_t* buttons) {
    *buttons = 0;
    if (word == "none") return true;
    if (word.empty() || word.front() == '+' || word.back() == '+') return false;
    std::stringstream parts(word);
    std::string part;
    while (std::getline(parts, part, '+')) {
        if (part == "up")
            *buttons |= kScriptUp;
        else if (part == "down")
            *buttons |= kScriptDown;
        else if (part == "left")
            *buttons |= kScriptLeft;
        else if (part == "right")
            *buttons |= kScriptRight;
        else if (part == "start")
            *buttons |= kScriptStart;
        else if (part.size() == 2 && part[0] == 'b' && part[1] >= '1' && part[1] <= '8') {
            *buttons |= static_cast<uint16_t>(kScriptButton1 << (part[1] - '1'));
        } else {
            return false;
        }
    }
    return true;
}

bool ReadTextFile(const std::string& path, std::string* text) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadRegularFile(path, plat::kDefaultMaxFileBytes, &bytes, nullptr)) return false;
    text->assign(bytes.begin(), bytes.end());
    return true;
}

// The keys a side's pad reads, in script bit order.
void SideKeys(int32_t side, uint8_t* keys) {
    const TJOYKEYEX2& pad = side == 0 ? JOY : JOY2;
    keys[0] = pad.UpKey;
    keys[1] = pad.DownKey;
    keys[2] = pad.LeftKey;
    keys[3] = pad.RightKey;
    for (int32_t b = 0; b < kPadButtons; ++b) keys[4 + b] = pad.ButtonKeys[b];
    keys[12] = pad.StartKey;
}

void PressScriptedKeys(int32_t side, uint16_t buttons) {
    uint8_t keys[kScriptKeys];
    SideKeys(side, keys);
    // Each of the 13 keys is set every call, so a key whose bit is clear is released rather than
    // left held.
    for (int32_t k = 0; k < kScriptKeys; ++k) plat::SetKeyState(keys[k], (buttons >> k) & 1);
}

// Each scripted side's keys for the frame about to run.
void ApplyScripts(uint64_t frame) {
    for (int32_t side = 0; side < 2; ++side) {
        if (!Run.Scripted[side]) continue;
        const std::vector<TScriptStep>& steps = Run.Scripts[side];
        size_t& next = Run.NextStep[side];
        bool changed = false;
        while (next < steps.size() && steps[next].Frame <= frame) {
            ++next;
            changed = true;
        }
        if (changed) PressScriptedKeys(side, steps[next - 1].Buttons);
    }
}

// The order matters. The digest is logged before AfterFrame can disturb the state, the cap and
// picture are checked on Round frames, and the scripts are applied last, for the frame about to
// run.
void HarnessObserver(TFrameTag tag) {
    LogDigestFrame(tag);
    if (Run.AfterFrame != nullptr) Run.AfterFrame(tag);
    if (tag == TFrameTag::Round) {
        ++Run.RoundFrames;
        // For example, a cap of 36000 requests the quit on the 36000th round frame; Capped keeps
        // later frames from asking again.
        if (Run.FrameCap > 0 && Run.RoundFrames >= Run.FrameCap && !Run.Capped) {
            Run.Capped = true;
            RequestMatchQuit();
        }
        // The round's last frame: what it shows is the fight's latest picture. Whatever comes next (the
        // next round, or the closing wipe and the screens after the match) presents after this.
        if (Run.KeepPicture && RoundEnds()) {
            plat::CopyShownPicture(&FightPicture);
            Run.PictureKept = true;
        }
    }
    // Takes the digest's frame count after this frame's entry, so script frames count every tagged
    // frame, screens included.
    ApplyScripts(DigestFramesLogged());
}

// "?" covers any value outside the four listed results.
const char* ResultName(TMatchResult result) {
    switch (result) {
        case mrPlayer1Wins: return "player 1 wins";
        case mrPlayer2Wins: return "player 2 wins";
        case mrDraw: return "draw";
        case mrAborted: return "aborted";
    }
    return "?";
}

bool FighterAvailable(int32_t id) {
    // Ids from kRosterSize up to just below kTestFighterId are checked against setup entry 0
    // instead of their own.
    const int32_t entry = id >= kRosterSize && id < kTestFighterId ? 0 : id;
    return FighterSetupAt(entry) != nullptr;
}

// Options left at -1 keep the current Settings, while translucency and training are written on
// every call.
void ApplyHarnessSettings(const TBattleOptions& o) {
    if (o.FrameSkip >= 0) Settings.FrameSkip = static_cast<uint8_t>(o.FrameSkip);
    if (o.Speed >= 0) Settings.GameSpeed = static_cast<uint8_t>(o.Speed);
    if (o.Rounds >= 0) Settings.RoundsToWin = static_cast<uint8_t>(o.Rounds);
    for (int32_t s = 0; s < 2; ++s) {
        if (o.Handicap[s] >= 0) Settings.Handicap[s] = o.Handicap[s];
    }
    Settings.Translucency = o.Translucency ? 1 : 0;
    Settings.Switches[0] = o.Training ? 1 : 0;
}

// Both sides loaded and dressed: player 1 in its first colours, player 2 likewise unless it is the same
// fighter, which then wears its second.
void LoadHarnessFighters(const TBattleOptions& o, int32_t computerSides) {
    for (int32_t side = 0; side < 2; ++side) LoadFighter(side, o.Fighters[side]);
    FighterRecords[0].ColorVariant = 0;
    FighterRecords[1].ColorVariant = FighterRecords[0].CharacterId == FighterRecords[1].CharacterId ? 1 : 0;
    for (int32_t side = 0; side < 2; ++side) {
        ApplyPlayerColor(static_cast<uint8_t>(side), static_cast<uint8_t>(FighterRecords[side].ColorVariant));
        FighterRecords[side].IsComputer = (computerSides >> side) & 1;
    }
}

// The first line where the two texts differ, 1-based, and both lines.
void FirstDifference(const std::string& expected, const std::string& got, int32_t* line, std::string* a,
                     std::string* b) {
    std::stringstream e(expected);
    std::stringstream g(got);
    *line = 0;
    for (;;) {
        ++*line;
        const bool moreE = static_cast<bool>(std::getline(e, *a));
        const bool moreG = static_cast<bool>(std::getline(g, *b));
        if (!moreE) a->assign("(end of file)");
        if (!moreG) b->assign("(end of output)");
        if (!moreE && !moreG) return;
        if (!moreE || !moreG || *a != *b) return;
    }
}

// Returns 0 only when the summary matches the file byte for byte, and 1 otherwise or when the file
// cannot be read. Either way it prints the rewrite command so the file can be regenerated.
int CompareWithExpected(const TBattleOptions& o, const std::string& summary, std::FILE* err,
                        const std::string& rewrite) {
    std::string expected;
    if (!ReadTextFile(o.ExpectPath, &expected)) {
        std::fprintf(err, "battle: cannot read the expected summary %s\n", o.ExpectPath.c_str());
        std::fprintf(err, "to write it: %s\n", rewrite.c_str());
        return 1;
    }
    if (expected == summary) return 0;
    int32_t line = 0;
    std::string a;
    std::string b;
    FirstDifference(expected, summary, &line, &a, &b);
    std::fprintf(err, "battle: the summary differs from %s at line %d\n  expected: %s\n  got:      %s\n",
                 o.ExpectPath.c_str(), line, a.c_str(), b.c_str());
    std::fprintf(err, "to accept the new summary: %s\n", rewrite.c_str());
    return 1;
}

// Returns 2 when the battle system cannot start or the summary cannot be written; otherwise
// returns the comparison result, or 0 when there is no --expect.
int PlayHarnessMatch(const TBattleOptions& o, std::FILE* out, std::FILE* err, const std::string& rewrite) {
    // Resolved before anything starts, so an unset --cpu becomes both sides headless and player 2
    // in a window.
    const int32_t computerSides = ResolvedComputerSides(o, plat::IsHeadless());
    ApplyHarnessSettings(o);
    std::string error;
    if (!StartBattleSystem(&error)) {
        std::fprintf(err, "battle: %s\n", error.c_str());
        return 2;
    }
    // Without --seed, RandSeed keeps whatever value it already has.
    if (o.HasSeed) RandSeed = o.Seed;
    LoadFreezePictures();
    LoadHarnessFighters(o, computerSides);

    StartDigestLog(o.Digest ? out : nullptr);
    // -1 picks the backend default (kHarnessDefaultFrameCap headless, none in a window); an
    // explicit 0 disables the cap.
    Run.FrameCap = o.FrameCap >= 0 ? o.FrameCap : (plat::IsHeadless() ? kHarnessDefaultFrameCap : 0);
    for (int32_t side = 0; side < 2; ++side) Run.Scripted[side] = !o.Scripts[side].empty();
    Run.AfterFrame = o.AfterFrame;
    Run.KeepPicture = !o.DumpPath.empty();
    // Presses the frame-0 steps before the first frame runs, since the observer only applies
    // scripts after a frame.
    ApplyScripts(0);
    FrameObserver = HarnessObserver;

    // A win screen follows only a win; a draw or an abort goes straight to the summary.
    if (o.Screens) RunVersusScreen();
    TMatchResult result = mrDraw;
    if (!plat::ExitRequested()) {
        LoadMatchStage();
        result = RunMatch(Settings.RoundsToWin);
        if (o.Screens && !plat::ExitRequested()) {
            if (result == mrPlayer1Wins) RunWinScreen(0);
            if (result == mrPlayer2Wins) RunWinScreen(1);
        }
    }
    FrameObserver = nullptr;

    // The exit request outranks the cap, and the cap outranks the match result.
    const std::string name = plat::ExitRequested() ? "left by the exit request"
                             : Run.Capped          ? "capped"
                                                   : ResultName(result);
    const std::string summary = DigestSummary(name);
    std::fputs(summary.c_str(), out);
    std::fflush(out);
    // The summary is written before the comparison, so --write-expect and --expect can be given
    // together.
    if (!o.WriteExpectPath.empty()) {
        const std::vector<uint8_t> bytes(summary.begin(), summary.end());
        if (!plat::WritePathAtomic(o.WriteExpectPath, bytes, &error)) {
            std::fprintf(err, "battle: the summary was not written: %s\n", error.c_str());
            return 2;
        }
    }
    if (!o.ExpectPath.empty()) return CompareWithExpected(o, summary, err, rewrite);
    return 0;
}

// Clears both sides first, so a side without a script keeps no steps from an earlier run. The
// first unreadable or malformed script stops the load.
bool LoadScripts(const TBattleOptions& o, std::FILE* err) {
    for (int32_t side = 0; side < 2; ++side) {
        Run.Scripts[side].clear();
        Run.NextStep[side] = 0;
        if (o.Scripts[side].empty()) continue;
        std::string text;
        std::string error;
        std::vector<uint8_t> bytes;
        if (!plat::ReadRegularFile(o.Scripts[side], plat::kMaxScriptBytes, &bytes, &error)) {
            std::fprintf(err, "battle: cannot load the script: %s\n", error.c_str());
            return false;
        }
        text.assign(bytes.begin(), bytes.end());
        if (!ParseButtonScript(text, o.Scripts[side], &Run.Scripts[side], &error)) {
            std::fprintf(err, "battle: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

void ResetHarness() { Run = THarnessRun{}; }

// The fight's last picture; what was shown last when the run ended before any fight frame.
bool WriteDump(const std::string& path, std::string* error) {
    if (Run.PictureKept) return plat::WriteShownPictureBmp(FightPicture, path, error);
    return plat::DumpShownBmp(path, error);
}

}  // namespace

// Each value option reads the next argument and skips it with ++i; later occurrences overwrite
// earlier ones. An option that needs a value but comes last gets the same "unknown option or
// missing value" message as an unknown option.
bool ParseBattleOptions(int argc, char** argv, TBattleOptions* options, std::string* error) {
    TBattleOptions& o = *options;
    auto bad = [&](const std::string& why) {
        *error = why;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        int64_t n = 0;
        if (arg == "--help" || arg == "-h") {
            o.Help = true;
            return true;
        }
        if (arg == "--window") {
            // Backend is only ever set to Headless outside this function, so this catches
            // --headless given before --window.
            if (o.Backend == TBackendChoice::Headless) return bad("--window and --headless together");
            o.Backend = TBackendChoice::Window;
        } else if (arg == "--digest") {
            o.Digest = true;
        } else if (arg == "--screens") {
            o.Screens = true;
        } else if (arg == "--translucency") {
            o.Translucency = true;
        } else if (arg == "--training") {
            o.Training = true;
        } else if (value == nullptr) {
            return bad("unknown option or missing value: " + arg);
        } else if (arg == "--p1" || arg == "--p2") {
            if (!ParseFighter(value, &o.Fighters[arg == "--p1" ? 0 : 1])) {
                return bad(arg + " takes a character id 0..16 or test");
            }
            ++i;
        } else if (arg == "--cpu") {
            if (!ParseComputerSides(value, &o.ComputerSides)) return bad("--cpu takes both, 1, 2 or none");
            ++i;
        } else if (*value == '\0' && (arg == "--script1" || arg == "--script2" || arg == "--expect" ||
                                      arg == "--write-expect")) {
            // An empty name would read as the option's absence.
            return bad(arg + " needs a file, not an empty name");
        } else if (arg == "--script1" || arg == "--script2") {
            o.Scripts[arg == "--script1" ? 0 : 1] = value;
            ++i;
        } else if (arg == "--frames") {
            if (!ParseInt(value, 0, kMaxFrameCap, &n)) return bad("--frames takes a count 0..1000000000");
            o.FrameCap = n;
            ++i;
        } else if (arg == "--frame-skip") {
            if (!ParseInt(value, 0, kMaxFrameSkip, &n)) return bad("--frame-skip takes 0..60");
            o.FrameSkip = static_cast<int32_t>(n);
            ++i;
        } else if (arg == "--speed") {
            if (!ParseInt(value, kLowestSpeed, kHighestSpeed, &n)) return bad("--speed takes 54..120");
            o.Speed = static_cast<int32_t>(n);
            ++i;
        } else if (arg == "--rounds") {
            if (!ParseInt(value, 1, kMaxRounds, &n)) return bad("--rounds takes 1..5");
            o.Rounds = static_cast<int32_t>(n);
            ++i;
        } else if (arg == "--handicap") {
            if (!ParseHandicaps(value, o.Handicap)) return bad("--handicap takes A,B with each 0..100");
            ++i;
        } else if (arg == "--seed") {
            // UINT32_MAX fits in int64_t, so the whole 32-bit seed range can be parsed.
            if (!ParseInt(value, 0, UINT32_MAX, &n)) return bad("--seed takes 0..4294967295");
            o.HasSeed = true;
            o.Seed = static_cast<uint32_t>(n);
            ++i;
        } else if (arg == "--expect") {
            o.ExpectPath = value;
            ++i;
        } else if (arg == "--write-expect") {
            o.WriteExpectPath = value;
            ++i;
        } else {
            return bad("unknown option: " + arg);
        }
    }
    return true;
}

// Line numbers count every line, blank and comment lines included, so messages point at the real
// line. Text after '#' is dropped, and a line must then hold exactly a frame and a button word.
// For example, "0 right+b1 # walk" gives frame 0 and buttons 8|16 = 24.
bool ParseButtonScript(const std::string& text, const std::string& name, std::vector<TScriptStep>* steps,
                       std::string* error) {
    steps->clear();
    std::stringstream lines(text);
    std::string line;
    int32_t number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The unstripped line, kept for the error message.
        const std::string whole = line;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::stringstream words(line);
        std::string frameWord;
        std::string buttonWord;
        std::string extra;
        if (!(words >> frameWord)) continue;
        int64_t frame = 0;
        TScriptStep step;
        if (!ParseInt(frameWord.c_str(), 0, INT64_MAX, &frame) || !(words >> buttonWord) ||
            (words >> extra) || !ParseButtons(buttonWord, &step.Buttons)) {
            *error = name + ":" + std::to_string(number) + ": \"" + plat::ShownScriptLine(whole) +
                     "\": expected FRAME BUTTONS (up, down, left, right, b1..b8, start joined by '+', " +
                     "or none)";
            return false;
        }
        step.Frame = static_cast<uint64_t>(frame);
        // An equal frame is rejected as well, since ApplyScripts would only ever press the later
        // of two steps with the same frame.
        if (!steps->empty() && step.Frame <= steps->back().Frame) {
            *error = name + ":" + std::to_string(number) + ": frames must rise from line to line";
            return false;
        }
        steps->push_back(step);
    }
    return true;
}

bool HasKeyboardSide(const TBattleOptions& options) {
    // An unset value is read as player 2 only, the windowed default. For example, the mask 2 with
    // no script on side 0 leaves player 1 on the keyboard.
    const int32_t sides = options.ComputerSides < 0 ? kPlayer2Side : options.ComputerSides;
    for (int32_t side = 0; side < 2; ++side) {
        if (((sides >> side) & 1) == 0 && options.Scripts[side].empty()) return true;
    }
    return false;
}

int32_t ResolvedComputerSides(const TBattleOptions& options, bool headless) {
    if (options.ComputerSides >= 0) return options.ComputerSides;
    return headless ? kBothSides : kPlayer2Side;
}

// Fighters and scripts are checked before anything is started, so those failures return 2 without
// releasing the devices.
int RunBattleHarness(const TBattleOptions& options, std::FILE* Out, std::FILE* Err,
                     const std::string& Rewrite) {
    ResetHarness();
    for (int32_t side = 0; side < 2; ++side) {
        if (!FighterAvailable(options.Fighters[side])) {
            std::fprintf(Err, "battle: fighter %d is not available in this program\n",
                         options.Fighters[side]);
            return 2;
        }
    }
    if (!LoadScripts(options, Err)) return 2;
    int status = 0;
    try {
        status = PlayHarnessMatch(options, Out, Err, Rewrite);
    } catch (const TLoadError& e) {
        // PlayHarnessMatch did not reach its own reset of the observer, so it is cleared here.
        FrameObserver = nullptr;
        std::fprintf(Err, "battle: %s\n", e.what());
        status = 2;
    }
    // Runs after the match whether it ended normally or through a load error, and before the dump.
    ReleaseDirectX();
    std::string error;
    if (!options.DumpPath.empty() && !WriteDump(options.DumpPath, &error)) {
        std::fprintf(Err, "battle: %s\n", error.c_str());
        // A failed dump turns only success into 2; statuses 1 and 2 are kept.
        if (status == 0) status = 2;
    }
    return status;
}

TORVE_REGISTER_RESET(ResetHarness);
