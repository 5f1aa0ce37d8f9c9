/*
 * Runs the arcade ladder: one match per listed opponent, in order, until the list or Count runs
 * out, the player fails to win, or an exit is requested. Before each match it shows a blank frame,
 * loads both fighters, gives the computer a random colour variant and plays the versus screen;
 * after the match comes the win screen. A ComputerSide guard marks the non-player slot as
 * computer-controlled for the whole ladder and clears it however RunArcadeLadder is left,
 * including by exception.
 */
#include "engine/match_ladder.h"

#include <algorithm>

#include "engine/fighter_loading.h"
#include "engine/match.h"
#include "engine/match_screens.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/sheets.h"

namespace {

// The computer's side is handed back to the pads however the ladder ends, a load error included.
class ComputerSide {
public:
    // The destructor sets the slot back to 0, so the slot is human-controlled afterwards even if
    // it was a computer before.
    explicit ComputerSide(int32_t slot) : slot_(slot) { FighterRecords[slot_].IsComputer = 1; }
    ~ComputerSide() { FighterRecords[slot_].IsComputer = 0; }
    ComputerSide(const ComputerSide&) = delete;
    ComputerSide& operator=(const ComputerSide&) = delete;

private:
    int32_t slot_;
};

// Removes any palette tint, reattaches the palette and presents a frame cleared to index 255
// before the next stage loads.
void ShowBlankStageColours() {
    TintPaletteSubtract(0, 0, 0, 0, 0);
    plat::AttachPalette(PrimarySurface, DDPalette);
    ClearBackBuffer(255);
    PresentFrame(TPresentForm::Flip);
}

void LoadLadderFighters(int32_t player, int32_t side, int32_t opponent) {
    const int32_t computer = 1 - side;
    // Fighters are ordered by slot. For example, with side 1, player 4 and opponent 3, slot 0
    // loads 3 and slot 1 loads 4.
    const int32_t characters[2] = {side == 0 ? player : opponent, side == 0 ? opponent : player};
    LoadFighter(0, characters[0]);
    LoadFighter(1, characters[1]);
    TFighterRecord& you = FighterRecords[side];
    TFighterRecord& them = FighterRecords[computer];
    // Only the computer's variant is chosen here; the player's ColorVariant keeps the value the
    // load left it.
    them.ColorVariant = ComputerColourVariant(them.CharacterId, you.CharacterId, you.ColorVariant);
    ApplyPlayerColor(0, static_cast<uint8_t>(FighterRecords[0].ColorVariant));
    ApplyPlayerColor(1, static_cast<uint8_t>(FighterRecords[1].ColorVariant));
}

}  // namespace

int32_t ComputerColourVariant(int32_t computerCharacter, int32_t playerCharacter, int32_t playerVariant) {
    // For example, with the same character, player variant 8 and a draw of 8, the result becomes
    // (8+1) % 9 = 0.
    int32_t variant = RandInt(kColourVariantCount);
    if (computerCharacter == playerCharacter && variant == playerVariant) {
        variant = (variant + 1) % kColourVariantCount;
    }
    return variant;
}

void RunArcadeLadder(int32_t Character, int32_t Side, int32_t Count, std::span<const int32_t> Opponents) {
    if (Side != 0 && Side != 1) return;
    ResetMatchState();
    const ComputerSide computer(1 - Side);
    // A negative Count plays no match, and a Count past the list stops at its end.
    const auto stages = static_cast<size_t>(std::max(Count, 0));
    for (size_t k = 0; k < std::min(stages, Opponents.size()); ++k) {
        ShowBlankStageColours();
        LoadFreezePictures();
        LoadLadderFighters(Character, Side, Opponents[k]);
        StopMusic(muBgm);
        RunVersusScreen();
        if (plat::ExitRequested()) break;
        LoadMatchStage();
        const TMatchResult result = RunMatch(Settings.RoundsToWin);
        if (plat::ExitRequested()) break;
        if (result == mrPlayer1Wins) RunWinScreen(0);
        if (result == mrPlayer2Wins) RunWinScreen(1);
        if (plat::ExitRequested()) break;
        // The ladder goes on only when the result's value equals the player's slot.
        if (result != Side) break;
    }
}
