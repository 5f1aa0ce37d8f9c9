/*
 * Applies the shared two-side choice rules. ReadPairChoices walks side 0 and then side 1, checking
 * four directions with DirectionFires and LP with DecisionToggles, and changes the caller's values
 * and decisions in place; HP is applied last. Side 0's decision is updated before side 1 is read.
 * So if side 0 decides this frame, its pad already steers a computer side 1 in the same frame.
 */
#include "shell/fighter_select_choices.h"

#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

bool DirectionFires(int32_t side, const uint8_t decided[2], uint8_t TFighterRecord::*press) {
    const int32_t other = 1 - side;
    const TFighterRecord& own = FighterRecords[side];
    const TFighterRecord& theirs = FighterRecords[other];
    if (decided[side] == 0 && own.*press != 0) return true;
    // This rule does not check the side's own decision, so a computer side that has decided can
    // still be moved by the other pad.
    return decided[other] != 0 && own.IsComputer != 0 && theirs.*press != 0;
}

bool DecisionToggles(int32_t side, const uint8_t decided[2]) {
    const int32_t other = 1 - side;
    const TFighterRecord& own = FighterRecords[side];
    if (own.PressLP != 0) return true;
    return decided[other] != 0 && own.IsComputer != 0 && FighterRecords[other].HoldLP > kComputerDecideHold;
}

void Sound(int32_t slot) { PlaySoundSlot(0, slot, 0); }

}  // namespace

TPairMoves ReadPairChoices(int32_t value[2], uint8_t decided[2]) {
    struct TDirection {
        uint8_t TFighterRecord::*Press;
        int32_t Step;
    };
    static constexpr TDirection kDirections[] = {
        {&TFighterRecord::PressUp, -1},
        {&TFighterRecord::PressDown, 1},
        {&TFighterRecord::PressBack, -1},
        {&TFighterRecord::PressForward, 1},
    };
    TPairMoves moves{{false, false}};
    for (int32_t side = 0; side < 2; ++side) {
        for (const TDirection& d : kDirections) {
            if (!DirectionFires(side, decided, d.Press)) continue;
            value[side] += d.Step;
            moves.Moved[side] = true;
            Sound(seChoice);
        }
        if (DecisionToggles(side, decided)) {
            decided[side] = decided[side] != 0 ? 0 : 1;
            Sound(seDecide);
        }
    }
    // HP only ever sets, so an HP frame leaves both sides decided even if an LP toggle above had
    // undone one.
    if (FighterRecords[0].PressHP != 0 || FighterRecords[1].PressHP != 0) {
        decided[0] = 1;
        decided[1] = 1;
        Sound(seDecide);
    }
    return moves;
}

// With count 17, -1 becomes 16 and 17 becomes 0.
int32_t WrapChoice(int32_t value, int32_t count) {
    if (value < 0) return count - 1;
    if (value > count - 1) return 0;
    return value;
}
