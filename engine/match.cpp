/*
 * Runs a match as a loop of RoundRunner calls, with both fighter records reset first and each
 * side's Life raised between rounds by an evaluation of the round just played.
 * ClearRoundStatistics empties the counters before each round, and EvaluateRoundLife weighs them
 * after it. A quit (MatchAbort) or a platform exit ends the loop without evaluating. Only a match
 * left without an exit closes with the wipe, which paces its own frames. The loaders fill the
 * sheets and colour saves that the freezes and the stage use.
 */
#include "engine/match.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/battle_globals.h"
#include "engine/frame_observer.h"
#include "engine/gauge_sizes.h"
#include "engine/input_poll.h"
#include "engine/ko_freezes.h"
#include "engine/loop_clock.h"
#include "engine/palette_saves.h"
#include "engine/round_loop.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/blend_tables.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/primitives.h"
#include "render/sheets.h"

int32_t MatchRoundNumber = 0;
TRoundRunner RoundRunner = RunBattle;

namespace {

constexpr int32_t kPowerGaugeStart = 8000;
constexpr uint8_t kFadeInFrames = 12;
constexpr int32_t kFadeInLevel = -255;
constexpr uint8_t kMusicLooping = 1;
constexpr uint8_t kWipeColour = 255;

void ResetMatchObjects(TFighterRecord& r) {
    for (TFighterObject& o : r.Objects) {
        o.Live = 0;
        o.AttackOff = 1;
        o.HurtOff = 1;
        o.PushOff = 1;
        o.HitsWithoutContact = 0;
        o.Work1 = 0;
        o.Work2 = 0;
    }
}

void ResetMatchFighter(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    ResetMatchObjects(r);

    r.JumpKind = 0;
    for (int32_t& w : r.WorkVars) w = 0;
    r.AttackOff = 1;
    r.HurtOff = 1;
    r.PushOff = 1;
    r.AutoHit = 0;
    r.RunDuringFreeze = 0;
    r.Posture = 0;
    r.HitStopOverride = 0;
    r.PushStrength = 1;
    r.ComboShowTime = 0;
    r.ComboHits = 0;
    r.AttackLevel = 0;
    r.LastHitLevel = 0;
    r.ComboStarterLevel = 0;

    r.X = kMatchStartX[slot];
    r.Y = kMatchStartY;
    r.FacingRight = slot == 0 ? 1 : 0;

    r.VelocityX = 0;
    r.StepX = 0;
    r.ImpulseX = 0;
    r.Rage = 0;
    r.GuardGauge = kFullGauge;
    r.GuardGaugeMax = kFullGauge;
    r.SwingClock = 0;
    r.ComboScaling = 0;
    r.StocksGained = 0;
    r.CounterHits = 0;
    r.StrongCounterHits = 0;
    r.GuardCrushesDealt = 0;
    r.BestCombo = 0;
    r.HitsLanded = 0;
    r.ComboCost = 0;
    r.OwnActionTimer = 0;
    r.GrabOpponent = 0;
    r.DrawInFront = 0;

    // Handicaps are 0..100 wherever they are set; the wide product keeps a stray value from overflowing.
    const int64_t lifeMax = int64_t{Settings.Handicap[slot]} * kFullLife / 100;
    // At handicap 100 this gives 100000; at 50 it gives 50000.
    r.LifeMax = static_cast<int32_t>(std::clamp<int64_t>(lifeMax, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
    r.Life = r.LifeMax;
    r.Stamina = r.LifeMax;
    r.LifeShown = 0;
    r.StaminaShown = 0;

    r.PowerGaugeLimit = kPowerGaugeLimit;
    r.PowerGaugeMax = kPowerGaugeMax;
    r.PowerGauge = kPowerGaugeStart;
    r.ComboStaminaDamage = 0;
    r.ComboDamage = 0;
    r.DashPermit = 0;
    for (uint8_t& c : r.CancelOnNone) c = 0;
    r.CancelMode = 0;
    for (uint8_t& u : r.OwnActionUses) u = 0;
    r.InvulnerableTime = 0;

    r.Action = actRoundIntro;
    r.ActionFrame = 0;

    r.PaletteFlashFrames = kFadeInFrames;
    r.PaletteFlashCycle = 0;
    r.PaletteFlashRed = kFadeInLevel;
    r.PaletteFlashGreen = kFadeInLevel;
    r.PaletteFlashBlue = kFadeInLevel;
}

// Empties the counters RoundEvaluation weighs, so each round is scored on its own play; RunMatch
// calls it before every round.
void ClearRoundStatistics() {
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        r.StocksGained = 0;
        r.CounterHits = 0;
        r.StrongCounterHits = 0;
        r.GuardCrushesDealt = 0;
        r.BestCombo = 0;
        r.HitsLanded = 0;
    }
}

// What side s earned in the round, before the (E + 200000) div 3 step. Wide so no statistic can overflow.
int64_t RoundEvaluation(int32_t s, const int32_t* lifeAfterRound) {
    const int32_t o = 1 - s;
    const TFighterRecord& me = FighterRecords[s];
    const TFighterRecord& them = FighterRecords[o];
    // Own life counts half and the opponent's a tenth, while the opponent's combos, counters and
    // guard crushes subtract, so E can be negative. With both lives 0 and only the 15000 term
    // left, E = 15000 and earned = 215000 / 3 = 71666.
    return int64_t{lifeAfterRound[o]} / 10 + int64_t{lifeAfterRound[s]} / 2 + 15000 +
           15000 * int64_t{me.RoundsLost} + RoundTimeAtKo + int64_t{me.PowerGauge} / 2 + me.Rage +
           (int64_t{kFullGauge} - me.GuardGauge) + 1000 * int64_t{me.RoundRecoveryBonus} +
           640 * int64_t{me.StocksGained} + 1600 * int64_t{me.StrongCounterHits} +
           24 * int64_t{them.HitsLanded} -
           (120 * int64_t{them.BestCombo} + 1600 * int64_t{them.CounterHits} +
            2400 * int64_t{them.StrongCounterHits} + 4000 * int64_t{them.GuardCrushesDealt});
}

// Saturates an extreme evaluation at int32's limits instead of wrapping.
int32_t ToLife(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The pacing's two steps in the wipe's order: the slot advance comes before the wait.
void AdvancePaceSlot() {
    // PaceFrameIndex cycles 0..GameSpeed-1; at 60, index 59 wraps to 0 and the new second's start
    // is read from the clock.
    if (PaceFrameIndex < Settings.GameSpeed - 1) {
        ++PaceFrameIndex;
    } else {
        PaceFrameIndex = 0;
        PaceSecondStart = plat::NowMs();
    }
}

void WaitForPaceSlot() {
    if (Settings.GameSpeed == 0) return;
    // Slot i is due i * 1000 / GameSpeed ms into the second; at 60, index 30 is due at 500 ms.
    const long double slot = 1000.0L / Settings.GameSpeed * PaceFrameIndex;
    const uint64_t due = PaceSecondStart + static_cast<uint64_t>(std::ceil(std::max(slot, 0.0L)));
    for (;;) {
        const auto elapsed = static_cast<int64_t>(plat::NowMs() - PaceSecondStart);
        if (!(slot > static_cast<long double>(elapsed))) break;
        if (plat::PumpMessages()) break;
        // Headless runs sleep straight to the due time; otherwise at most 1 ms passes between
        // pumps.
        plat::WaitUntil(plat::IsHeadless() ? due : std::min(due, plat::NowMs() + 1));
    }
}

bool ExitRequested() { return plat::PumpMessages(); }

void CopyColoursInto(plat::PaletteEntry* save) {
    // Copies kPaletteSaveCount entries from master palette index 64 onward; save must hold that
    // many.
    std::copy(MasterPalette + 64, MasterPalette + 64 + kPaletteSaveCount, save);
}

}  // namespace

// After both fighters are reset, each side's PushStrengthRef is aimed at the other side's
// PushStrength.
void ResetMatchState() {
    CameraX = kMatchCameraX;
    CameraY = 0;
    RoundTime = 0;
    RoundTimeAtKo = 0;
    ResetMatchFighter(0);
    ResetMatchFighter(1);
    FighterRecords[0].PushStrengthRef = &FighterRecords[1].PushStrength;
    FighterRecords[1].PushStrengthRef = &FighterRecords[0].PushStrength;
}

void EvaluateRoundLife() {
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        if (r.LifeMax > kLifeMaxBetweenRounds) r.LifeMax = kLifeMaxBetweenRounds;
    }
    // Both lives are taken before either is raised, so side 1's evaluation sees side 0's life as
    // the round left it.
    const int32_t lifeAfterRound[2] = {FighterRecords[0].Life, FighterRecords[1].Life};
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        const int64_t earned = (RoundEvaluation(slot, lifeAfterRound) + 200000) / 3;
        // Life is only raised: a side that kept 90000 and earned 71666 keeps 90000.
        if (earned > r.Life) r.Life = ToLife(earned);
        // RoundMinimumLife is in thousands; 40 means at least 40000.
        const int64_t minimum = 1000 * int64_t{r.RoundMinimumLife};
        if (minimum > r.Life) r.Life = ToLife(minimum);
    }
    for (int32_t slot = 0; slot < 2; ++slot) FighterRecords[slot].Stamina = FighterRecords[slot].Life;
}

// Later tests override earlier ones, so equal counts always give a draw. Otherwise both counts
// below roundsToWin - 1 give aborted, and failing that the side with fewer losses wins. Counts 1
// and 0 give aborted with roundsToWin 3, and player 2 wins with roundsToWin 2.
TMatchResult MatchResultFor(int32_t player1Lost, int32_t player2Lost, int32_t roundsToWin) {
    TMatchResult r = mrPlayer1Wins;
    if (player2Lost < player1Lost) r = mrPlayer2Wins;
    if (player2Lost > player1Lost) r = mrPlayer1Wins;
    if (player1Lost < roundsToWin - 1 && player2Lost < roundsToWin - 1) r = mrAborted;
    if (player1Lost == player2Lost) r = mrDraw;
    return r;
}

void RunClosingWipe() {
    ScreenEffectFrame = 0;
    // Restarting the loop clock lets the first wipe frame show at once instead of waiting on the
    // round's last pace slot.
    StartLoopClock();
    for (int32_t i = 0; i < kWipeFrames; ++i) {
        AdvancePaceSlot();
        if (!NoWaitMode) WaitForPaceSlot();
        // An exit leaves at once, without the blank final frame.
        if (ExitRequested()) return;
        PollInput();
        // Frame 0 draws no bar, and frame 19 draws 114 pixels at the top and the bottom.
        const int32_t bar = kWipeBarStep * i;
        FillRectClipped(BackBuffer, TRect{0, 0, kPictureWidth, bar}, kWipeColour);
        FillRectClipped(BackBuffer, TRect{0, kPictureHeight - bar, kPictureWidth, kPictureHeight},
                        kWipeColour);
        PresentFrame(TPresentForm::Flip);
        NotifyFrameEnd(TFrameTag::Wipe);
    }
    ClearBackBuffer(kWipeColour);
    PresentFrame(TPresentForm::Flip);
    NotifyFrameEnd(TFrameTag::Wipe);
}

TMatchResult RunMatch(int32_t RoundsToWin) {
    // Clamped into a byte's range before it is stored, so 300 becomes 255; the loop and the result
    // below use the unclamped value.
    Settings.RoundsToWin = static_cast<uint8_t>(std::clamp(RoundsToWin, 0, 255));
    for (int32_t slot = 0; slot < 2; ++slot) {
        FighterRecords[slot].RoundsLost = 0;
        KoRegistered[slot] = 0;
    }
    MatchAbort = 0;
    RoundIntroLock = 1;
    FreeEffectSlots(effMatchStart);
    FirstHitAwarded = 0;
    ResetMatchState();
    MatchRoundNumber = 0;
    LoadMusic(muBgm, "bgm\\qor_22.wav");
    PlayMusic(muBgm, 0, kMusicLooping);

    // Checked before the first round: an exit already pending plays no round and no wipe, and
    // equal zero counts give a draw.
    bool exited = plat::ExitRequested();
    while (!exited && FighterRecords[0].RoundsLost < RoundsToWin &&
           FighterRecords[1].RoundsLost < RoundsToWin) {
        ClearRoundStatistics();
        ++MatchRoundNumber;
        RoundRunner();
        exited = plat::ExitRequested();
        // A quit or exit skips the evaluation; a quit without an exit still gets the wipe.
        if (MatchAbort || exited) break;
        EvaluateRoundLife();
        // Cleared so the next round can register each side's K.O. again.
        KoRegistered[0] = 0;
        KoRegistered[1] = 0;
    }
    if (!exited) RunClosingWipe();

    const TMatchResult result =
        MatchResultFor(FighterRecords[0].RoundsLost, FighterRecords[1].RoundsLost, RoundsToWin);
    StopMusic(muBgm);
    LoadPaletteBmp(0, 63, 192, "SYS_paL.bmp");
    return result;
}

void LoadFreezePictures() {
    LoadGpc(SenzaiSheet, 320, 960, 0, 64, "SENZAI.GPC", true);
    LoadPaletteBmp(0, 127, 64, "SENZAI_paL.bmp");
    // Each save is copied right after its own palette load and before the next one.
    CopyColoursInto(SenzaiPaletteSave);
    LoadGpc(AkebonoSheet, 320, 768, 0, 64, "akebono.GPC", true);
    LoadPaletteBmp(0, 127, 64, "akebono_pal.bmp");
    CopyColoursInto(AkebonoPaletteSave);
    LoadGpc(Akebono2Sheet, 320, 512, 0, 192, "akebono2.GPC", true);
    LoadPaletteBmp(0, 127, 64, "charasel_n.bmp");
}

void LoadMatchStage() {
    if (DebugMode == 0) {
        LoadGpc(BackgroundSheet, 320, 960, 0, 64, "nazo.GPC", true);
        LoadPaletteBmp(0, 127, 64, "nazo_paL.bmp");
        LoadStageBgg("nazo.BGG");
    } else {
        LoadGpc(BackgroundSheet, 320, 480, 0, 64, "nouse.GPC", true);
        LoadPaletteBmp(0, 127, 64, "nouse_paL.bmp");
        LoadStageBgg("nouse.BGG");
    }
    TintPaletteSubtract(0, 0, 0, 0, 0);
    plat::AttachPalette(PrimarySurface, DDPalette);
    CopyColoursInto(StagePaletteSave);
    // Built only with translucency on, after the stage colours are in place.
    if (Settings.Translucency != 0) BuildBlendTables(bfAllMixes);
}

namespace {

void ResetMatchGlobals() {
    MatchRoundNumber = 0;
    RoundRunner = RunBattle;
}

}  // namespace

TORVE_REGISTER_RESET(ResetMatchGlobals);
