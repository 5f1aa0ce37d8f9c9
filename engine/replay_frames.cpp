/*
 * Moves one frame's InputFlags into or out of Replay.Inputs, packing flag i into bit i of a 16-bit
 * word. Both hooks check Position against 0..kLastReplayWord first and switch Replay.Mode off when
 * it falls outside.
 */
#include "engine/replay_frames.h"

#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"

namespace {

bool WordInRange(int32_t position) { return position >= 0 && position <= kLastReplayWord; }

}  // namespace

void ClearInputFlags() {
    for (uint8_t& flag : InputFlags) flag = 0;
}

void PlayReplayFrame() {
    // With FrameCount 10, words 0..9 play, and the eleventh call ends playback without touching
    // the flags.
    if (!WordInRange(Replay.Position) || Replay.Position >= Replay.FrameCount) {
        Replay.Mode = rmOff;
        return;
    }
    ClearInputFlags();
    const auto word = static_cast<uint16_t>(Replay.Inputs[Replay.Position]);
    for (int32_t i = 0; i < kInputFlagCount; ++i) InputFlags[i] = static_cast<uint8_t>((word >> i) & 1u);
    Replay.Position += 1;
}

void RecordReplayFrame() {
    if (!WordInRange(Replay.Position)) {
        Replay.Mode = rmOff;
        return;
    }
    Replay.Player1Character = FighterRecords[0].CharacterId;
    Replay.Player2Character = FighterRecords[1].CharacterId;
    Replay.Present = 1;
    Replay.TrainingModeSaved = TrainingMode;
    Replay.GuardDisabledSaved = GuardDisabled;
    uint32_t word = 0;
    for (int32_t i = 0; i < kInputFlagCount; ++i) {
        if (InputFlags[i] != 0) word |= 1u << i;
    }
    // The word is stored through uint16_t into int16_t, so flag 15 survives as the sign bit. For
    // example, flag 15 alone is 32768, stored as -32768, and PlayReplayFrame's uint16_t cast reads
    // it back as 32768.
    Replay.Inputs[Replay.Position] = static_cast<int16_t>(static_cast<uint16_t>(word));
    Replay.Position += 1;
    Replay.FrameCount = WrapAdd32(Replay.FrameCount, 1);
}
