#pragma once
// The eleven fighters as the asset generator knows them: the file names each fighter's setup writes into
// its record (spelt exactly so), its sheet heights and clips, and the look of our placeholder for it
// (build, colours, accent, voice) with per-cell overrides, so a fighter's own work can retune single cells
// without touching the generator.
#include <cstdint>
#include <span>
#include <vector>

#include "framework/data_records.h"
#include "tools/assets/figure.h"
#include "tools/assets/palettes.h"

namespace assetkit {

struct TClip {
    int8_t Slot;       // sound slot of the fighter's bank
    const char* Name;  // as the setup spells it
};

// What a cell override replaces; the rest keeps the generated value.
enum TOverrideField : uint8_t {
    ofAttack = 1,  // both attack boxes
    ofHurt = 2,    // both hurt boxes
    ofPush = 4,
    ofAnchor = 8,
    ofPose = 16,    // the picture of a sheet-0 cell
    ofFoot = 32,    // the foot height
    ofRoom = 64,    // an effect cell drawn large: its picture and every box span Attack, not its square
    ofDrawn = 128,  // an effect cell whose picture, boxes and feet are only what it draws, not its square
};

struct TCellOverride {
    uint8_t Sheet;  // 0 main, 1 effect
    int16_t Cell;
    uint8_t Fields;  // TOverrideField bits
    TBox Attack;
    TBox Hurt;
    TBox Push;
    TCellAnchor Anchor;
    TPoseSpec Pose;
    int32_t FootHeight;  // pixels from the anchor down to the feet (negative: above it)
};

struct TFighterArt {
    const char* Title;  // upper case, for banners and name plates
    // Names as the setup writes them.
    const char* MainSheet;
    const char* EffectSheet;
    const char* SpriteData;  // base of .SPT, .CRR and .axs of sheet 0
    const char* EffectData;  // base of .SPT and .CRR of sheet 1
    const char* CommonCells;
    const char* LauncherCommonCells;  // the launcher's own spelling, or null when it reads none
    const char* Palette;
    const char* EffectPalette;
    int32_t MainRows;
    int32_t EffectRows;
    std::span<const TClip> Clips;
    // Our placeholder.
    TBuild Build;
    TFighterColors Colors;
    int32_t VoiceHz;
    TAccent Accent;  // its outline's own mark, on the sprites, the portrait and the select icon
    std::span<const TCellOverride> Overrides;
};

inline constexpr int32_t kFighterCount = 11;

// By character number: 0 thessa, 1 uqa, ... 10 wesla.
std::span<const TFighterArt> FighterArts();

// The fighter's override of `field` (a TOverrideField) for a cell of sheet 0 or 1, or null.
const TCellOverride* FindOverride(const TFighterArt& art, int32_t sheet, int32_t cell, uint8_t field);
// The fighter's own attack, hurt and push boxes of a cell over the generated ones.
void ApplyBoxOverrides(const TFighterArt& art, int32_t sheet, int32_t cell, TCellBoxes& boxes);

// The effect cells the fighter draws large (ofRoom), and each one's place on her effect sheet: packed left
// to right below the cells' grid, in the order of the overrides.
struct TEffectRoom {
    int32_t Cell = 0;
    TBox Span{};       // anchor-relative, y down
    int32_t Left = 0;  // on the sheet
    int32_t Top = 0;
};
std::vector<TEffectRoom> EffectRooms(const TFighterArt& art);

}  // namespace assetkit
