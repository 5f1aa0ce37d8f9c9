// cell_census NAME [--calls]: the picture each of a fighter's own cells gets (pose, phase, amount, step,
// its place among the sheet's pictures, a turn where it has one) and the action and frame whose use decided
// it, and how many pictures her sheet holds; with --calls her census too (the buttons' normals, the buttons
// that enter moves at the end of a command, every handler call of her actions played one by one, and the
// objects showing her main-sheet cells), one line each, for checking what the generator learns.
#include "tools/assets/cell_census.h"

#include <cstdio>
#include <cstring>

#include "fighters/roster.h"
#include "tools/assets/cell_roles.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/own_pictures.h"

int main(int argc, char** argv) {
    const bool calls = argc == 3 && std::strcmp(argv[2], "--calls") == 0;
    if (argc != 2 && !calls) {
        std::fprintf(stderr, "usage: cell_census NAME [--calls]\n");
        return 2;
    }
    const kit::FighterDef* def = FindFighterDef(argv[1]);
    if (def == nullptr) {
        std::fprintf(stderr, "cell_census: no fighter named \"%s\" in the roster\n", argv[1]);
        return 2;
    }
    const assetkit::TFighterArt& art = assetkit::FighterArts()[static_cast<size_t>(def->CharacterId)];
    const assetkit::TCellDecision& decision = assetkit::OwnCellDecision(art);
    const assetkit::TOwnPictureSheet& sheet = assetkit::OwnPictureSheet(art);
    for (size_t cell = 0; cell < decision.Pictures.size(); ++cell) {
        const assetkit::TPoseSpec& p = decision.Pictures[cell];
        std::printf("cell %zu %s %s amount %d step %d picture %d", cell, assetkit::PoseName(p.Pose),
                    assetkit::PhaseName(p.Phase), p.Amount, p.Step, sheet.PictureOf[cell]);
        if (p.Turn != 0) std::printf(" turn %d", p.Turn);
        if (p.Phase == assetkit::TPhase::Strike) {
            const TBox& b = sheet.Pictures[static_cast<size_t>(sheet.PictureOf[cell])].Strike;
            std::printf(" box %d,%d,%d,%d", b.X1, b.Y1, b.X2, b.Y2);
        }
        if (decision.Action[cell] != 0)
            std::printf(" from %d f%d", decision.Action[cell], decision.Frame[cell]);
        std::printf("\n");
    }
    const int32_t rows =
        sheet.Pictures.empty() ? 0 : sheet.Pictures.back().Rect.Top / assetkit::kOwnPictureHeight + 1;
    std::printf("pictures %zu in %d rows of %d\n", sheet.Pictures.size(), rows, assetkit::kOwnPictureRows);
    if (!calls) return 0;
    const assetkit::TCensus census = assetkit::TakeCensus(*def, art);
    const char* starts[] = {"stand near", "stand far", "crouch", "air"};
    const char* kButtonNames[] = {"LP", "HP", "LK", "HK"};
    for (size_t s = 0; s < census.Buttons.size(); ++s) {
        std::printf("buttons %s: LP %d HP %d LK %d HK %d\n", starts[s], census.Buttons[s][0],
                    census.Buttons[s][1], census.Buttons[s][2], census.Buttons[s][3]);
    }
    for (const assetkit::TCensusChoice& c : census.Choices) {
        std::printf("choice %s %s from %d: %d\n", c.Start == assetkit::csCrouch ? "crouch" : "stand",
                    kButtonNames[c.Button], c.Apart, c.Action);
    }
    std::printf("computer range %d\n", census.CpuRange);
    for (const assetkit::TCensusEntry& e : census.Entries) {
        std::printf("entry %d button %d%s\n", e.Action, e.Button, e.Air ? " air" : "");
    }
    for (const assetkit::TCensusCall& c : census.Calls) {
        std::printf(
            "call %d f%d cell %d/%d%s%s%s%s%s%s%s%s pos %d lvl %d v %d,%d fwd %d up %d spawn %d land %d held "
            "%d,%d\n",
            c.Action, c.Frame, c.Cell, c.Sheet, c.AttackOn ? " ATK" : "", c.ShotsOn ? " SHOTS" : "",
            c.Grabbing ? " GRAB" : "", c.Holding ? " HOLD" : "", c.Flash ? " FLASH" : "", c.Low ? " LOW" : "",
            c.Overhead ? " OVERHEAD" : "", c.AntiAir ? " ANTIAIR" : "", c.Posture, c.AttackLevel, c.VelocityX,
            c.VelocityY, c.Forward, c.Up, c.Spawn, c.LandingAction, c.HeldForward, c.HeldUp);
    }
    for (const assetkit::TCensusObjectCell& o : census.ObjectCells) {
        std::printf("object run %d kind %d f%d cell %d%s\n", o.Action, o.Kind, o.Frame, o.Cell,
                    o.AttackOn ? " ATK" : "");
    }
    std::printf("attacking kinds:");
    for (int32_t k : census.AttackingKinds) std::printf(" %d", k);
    std::printf("\n");
    return 0;
}
