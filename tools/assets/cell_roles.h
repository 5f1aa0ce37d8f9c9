#pragma once
// What a fighter shows in each of her own main-sheet cells (0..425), learned from what she does while she
// shows them: her definition's rows and names and a census of her moves played (tools/assets/cell_census.h),
// with a small table of what a move strikes with where neither tells (tools/assets/move_looks.h). The
// pictures only: a cell's boxes and anchor never follow from this. Only what a frame shows of her own
// sheet counts: a row or an object that shows another sheet's cell is not the own cell of that number.
//
// The rule, per action:
// - movement by its common number: 1 stands (breathing by the order of its cells), 480/490 walk (stride
//   by the order of their cells), 10/20/30/32 crouch, 40-42 jump, 50-71 jump or fall by the speed, landings
//   land, 700 steps back, 580 is the round-start pose unless it strikes;
// - a move that strikes: punch or kick from the button that starts it (its readers, light or heavy), from
//   the table, from its name ("near heavy kick") or from the buttons that enter it at the end of a command,
//   else a punch; by its posture at the strike an air, crouching or standing strike; a move that is not a
//   button's normal leaning in (forward speed) or rising (upward speed), and any move rising, diving or
//   sweeping when its name says so (a dive, or a plunge down and forward, is a kick unless it says punch);
//   a leap from the floor into an air strike gathers in a crouch; holding the opponent throws, a grab
//   attack grabs; cells before the first frame with the attack on wind up, cells while it is on strike,
//   cells after recover; a super flash shows on the cells up to it;
// - blows that only her objects strike are sent, a cast (from a crouch, a low fist), a button's normal's
//   too, and so is a move whose name says neither limb nor shape and whose shot leaves as its own blow
//   comes on; where her objects strike before she does, those frames cast;
// - a move that does not strike: by the table, its flash, hold, shot, posture or speed;
// - a cell only objects show: a striking double of the fighter when the object strikes, else an effect.
// A cell used by several actions takes its most telling use: the stance, then the crouch, then the walks
// over everything (what a player sees most wins over a frame of a rare move), then a button's normal over
// any other move (the chains and supers that show its cells again borrow them), then a strike over a cast
// while her objects strike, that over a wind-up or recovery, those over a special hold, that over movement,
// movement over standing. On a tie, a move that says its limb over one that does not, a punch's wind-up
// over a kick's between two normals, then the lowest action number, then the earliest frame.
#include <array>
#include <cstdint>
#include <span>

#include "fighters/kit/fighter_def.h"
#include "tools/assets/cell_census.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure.h"
#include "tools/assets/layout.h"
#include "tools/assets/move_looks.h"

namespace assetkit {

using TCellPictures = std::array<TPoseSpec, kFigureCells>;

// Each own cell's picture and the use that decided it: the action and its frame (action 0: a cell the
// fighter never shows).
struct TCellDecision {
    TCellPictures Pictures{};
    std::array<int32_t, kFigureCells> Action{};
    std::array<int32_t, kFigureCells> Frame{};
};

// A fighter's census with her definition's calls added, and her character number (-1 for an art outside
// the roster, whose census is empty). Computed once per fighter and kept (see TakeCensus for the state it
// changes).
const TCensus& OwnCensus(const TFighterArt& art);
int32_t CharacterOf(const TFighterArt& art);

// The pictures of one fighter's own cells; a cell the fighter never shows stands. Computed once per
// fighter and kept.
const TCellPictures& OwnCellPictures(const TFighterArt& art);
const TCellDecision& OwnCellDecision(const TFighterArt& art);

// The rows of the fighter's data-driven actions as census calls (FromDefinition set), one per row band
// and cell of a loop, and the names the definition gives her own actions.
void AddDefinitionCalls(const kit::FighterDef& def, TCensus& census);

// A blow in play that comes down out of the air, unguardable crouching: a move (not a button's normal)
// shows it driven down into a crouched head.
bool DrivenDown(const TCensusCall& c);

// Names for listings and test messages ("StandPunch", "Strike").
const char* PoseName(TPose pose);
const char* PhaseName(TPhase phase);

// The decision itself, from a census (with the definition's calls added) and a table of looks.
TCellDecision DecideCells(const TCensus& census, std::span<const TMoveLookEntry> looks);
TCellPictures DecideCellPictures(const TCensus& census, std::span<const TMoveLookEntry> looks);

}  // namespace assetkit
