#include "engine/input_poll.h"

#include "engine/joykeyex2.h"
#include "engine/replay_frames.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"

namespace {

constexpr int32_t kHoldLimit = 65536;
constexpr int32_t kSides = 2;

// Per side: its previous states are what its pad held at the side's last poll, so a held input counts as
// pressed only when it went down since. Not so for a side the computer played (its pad was not polled)
// or after a pause read the pads itself and quit the match.
bool PadStatesCurrent[kSides] = {true, true};

void ResetPadStatesCurrent() {
    for (bool& current : PadStatesCurrent) current = true;
}
TORVE_REGISTER_RESET(ResetPadStatesCurrent);

// One input of a side: its press flag, previous state and hold counter, and the flag it reads when the
// side faces right and when it faces left (only back and forward differ).
struct TPadInput {
    uint8_t TFighterRecord::*Press;
    uint8_t TFighterRecord::*Prev;
    int32_t TFighterRecord::*Hold;
    int32_t FlagFacingRight;
    int32_t FlagFacingLeft;
};

constexpr TPadInput kPadInputs[] = {
    {&TFighterRecord::PressUp, &TFighterRecord::PrevUp, &TFighterRecord::HoldUp, pfUp, pfUp},
    {&TFighterRecord::PressDown, &TFighterRecord::PrevDown, &TFighterRecord::HoldDown, pfDown, pfDown},
    {&TFighterRecord::PressBack, &TFighterRecord::PrevBack, &TFighterRecord::HoldBack, pfLeft, pfRight},
    {&TFighterRecord::PressForward, &TFighterRecord::PrevForward, &TFighterRecord::HoldForward, pfRight,
     pfLeft},
    {&TFighterRecord::PressLP, &TFighterRecord::PrevLP, &TFighterRecord::HoldLP, pfLP, pfLP},
    {&TFighterRecord::PressLK, &TFighterRecord::PrevLK, &TFighterRecord::HoldLK, pfLK, pfLK},
    {&TFighterRecord::PressHP, &TFighterRecord::PrevHP, &TFighterRecord::HoldHP, pfHP, pfHP},
    {&TFighterRecord::PressHK, &TFighterRecord::PrevHK, &TFighterRecord::HoldHK, pfHK, pfHK},
};

// What each combined logical button adds.
struct TButtonPair {
    int32_t Button;
    int32_t First;
    int32_t Second;
};
constexpr TButtonPair kCombinedButtons[] = {
    {btnPP, btnLP, btnHP},
    {btnKK, btnLK, btnHK},
    {btnLL, btnLP, btnLK},
    {btnHH, btnHP, btnHK},
};

bool IsHuman(int32_t side) { return FighterRecords[side].IsComputer == 0; }

void ClearPressFlags(TFighterRecord& r) {
    for (const TPadInput& input : kPadInputs) r.*input.Press = 0;
}

// The held physical buttons of a pad as the player's eight logical buttons.
void ReadLogicalButtons(const TJOYKEYEX2& pad, const uint8_t* triggers, uint8_t* logical) {
    for (int32_t b = 0; b < kLogicalButtons; ++b) logical[b] = 0;
    for (int32_t k = 0; k < kLogicalButtons; ++k) {
        if (pad.ButtonHeld[kTriggerPhysicalButton[k] - 1] == 0) continue;
        if (triggers[k] < kLogicalButtons) logical[triggers[k]] = 1;
    }
    for (const TButtonPair& pair : kCombinedButtons) {
        if (logical[pair.Button] == 0) continue;
        logical[pair.First] = 1;
        logical[pair.Second] = 1;
    }
}

void WritePlayerFlags(const TJOYKEYEX2& pad, const uint8_t* logical, uint8_t* flags) {
    flags[pfUp] = pad.UpHeld ? 1 : 0;
    flags[pfLeft] = pad.LeftHeld ? 1 : 0;
    flags[pfDown] = pad.DownHeld ? 1 : 0;
    flags[pfRight] = pad.RightHeld ? 1 : 0;
    flags[pfLP] = logical[btnLP];
    flags[pfLK] = logical[btnLK];
    flags[pfHP] = logical[btnHP];
    flags[pfHK] = logical[btnHK];
}

// Current: the previous states are this side's last poll; otherwise what is held now was held before.
void UpdatePadState(TFighterRecord& r, const uint8_t* flags, bool current) {
    const bool facingRight = r.FacingRight != 0;
    for (const TPadInput& input : kPadInputs) {
        const uint8_t f = flags[facingRight ? input.FlagFacingRight : input.FlagFacingLeft] != 0 ? 1 : 0;
        if (f != 0 && r.*input.Prev == 0 && current) r.*input.Press = 1;
        int32_t& hold = r.*input.Hold;
        if (f == 0) {
            hold = 0;
        } else if (hold < kHoldLimit) {
            hold += 1;
        }
        r.*input.Prev = f;
    }
}

// Nothing held in any direction and no attack button went down: the entry is exactly inpNeutral, so a
// direction press flag without a hold counter is lost.
bool IsNeutral(const TFighterRecord& r) {
    return r.HoldUp == 0 && r.HoldDown == 0 && r.HoldBack == 0 && r.HoldForward == 0 && r.PressLP == 0 &&
           r.PressLK == 0 && r.PressHP == 0 && r.PressHK == 0;
}

// The entry in directions relative to the facing.
int32_t FacingWord(const TFighterRecord& r) {
    const bool up = r.HoldUp > 0;
    const bool down = r.HoldDown > 0;
    const bool back = r.HoldBack > 0;
    const bool forward = r.HoldForward > 0;
    int32_t w = 0;
    if (up) w |= inpUp;
    if (forward) w |= inpForward;
    if (down) w |= inpDown;
    if (back) w |= inpBack;
    if (r.PressLP) w |= inpLP;
    if (r.PressLK) w |= inpLK;
    if (r.PressHP) w |= inpHP;
    if (r.PressHK) w |= inpHK;
    if (r.PressUp) w |= inpUpPress;
    if (r.PressForward) w |= inpForwardPress;
    if (r.PressDown) w |= inpDownPress;
    if (r.PressBack) w |= inpBackPress;
    if (up && !back && !forward) w |= inpUpOnly;
    if (forward && !up && !down) w |= inpForwardOnly;
    if (down && !back && !forward) w |= inpDownOnly;
    if (back && !up && !down) w |= inpBackOnly;
    return w;
}

// Swaps each forward bit with its back bit: the facing word of a fighter facing left in screen terms.
int32_t SwapHorizontal(int32_t w) {
    constexpr int32_t kPairs[][2] = {
        {inpForward, inpBack}, {inpForwardPress, inpBackPress}, {inpForwardOnly, inpBackOnly}};
    int32_t out = w;
    for (const auto& pair : kPairs) {
        out &= ~(pair[0] | pair[1]);
        if (w & pair[0]) out |= pair[1];
        if (w & pair[1]) out |= pair[0];
    }
    return out;
}

// The same entry in screen directions (forward is right when facing right); the up-held bit is not kept.
int32_t ScreenWord(const TFighterRecord& r, int32_t facingWord) {
    const int32_t w = r.FacingRight != 0 ? facingWord : SwapHorizontal(facingWord);
    return w & ~inpUp;
}

void PushHistories(TFighterRecord& r) {
    for (int32_t i = kInputHistoryLength - 1; i >= 1; --i) r.InputHistory[i] = r.InputHistory[i - 1];
    for (int32_t i = kShortHistoryLength - 1; i >= 1; --i) r.ShortHistory[i] = r.ShortHistory[i - 1];
    if (IsNeutral(r)) {
        r.InputHistory[0] = inpNeutral;
        r.ShortHistory[0] = inpNeutral;
        return;
    }
    const int32_t w = FacingWord(r);
    r.InputHistory[0] = w;
    r.ShortHistory[0] = ScreenWord(r, w);
}

}  // namespace

void PollInput() {
    for (int32_t side = 0; side < kSides; ++side) {
        if (IsHuman(side)) ClearPressFlags(FighterRecords[side]);
    }
    if (IsHuman(0)) JOY.Poll();
    if (IsHuman(1)) JOY2.Poll();

    // A computer side's pad is read as it was last polled; nothing uses it then.
    uint8_t logical[kSides][kLogicalButtons];
    ReadLogicalButtons(JOY, PadAssignment.Player1Triggers, logical[0]);
    ReadLogicalButtons(JOY2, PadAssignment.Player2Triggers, logical[1]);

    ClearInputFlags();
    WritePlayerFlags(JOY, logical[0], &InputFlags[0]);
    WritePlayerFlags(JOY2, logical[1], &InputFlags[kPlayerFlagStride]);

    if (Replay.Mode == rmPlay) PlayReplayFrame();
    if (Replay.Mode == rmRecord) RecordReplayFrame();

    for (int32_t side = 0; side < kSides; ++side) {
        if (IsHuman(side)) {
            UpdatePadState(FighterRecords[side], &InputFlags[kPlayerFlagStride * side],
                           PadStatesCurrent[side]);
        }
        PadStatesCurrent[side] = IsHuman(side);
    }
    for (int32_t side = 0; side < kSides; ++side) PushHistories(FighterRecords[side]);
}

bool StartHeld(int32_t side) {
    if ((side != 0 && side != 1) || !IsHuman(side)) return false;
    return (side == 0 ? JOY : JOY2).StartHeld != 0;
}

void CountHeldButtonsAsHeld() {
    for (bool& current : PadStatesCurrent) current = false;
}
