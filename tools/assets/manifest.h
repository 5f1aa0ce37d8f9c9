#pragma once
// Every file the game opens, one entry per name as the game's code spells it ("UQA\UQA.GPC" beside
// "uqa\uqa_eff.GPC"): its root, format, how it is read (reader, rows, palette base, value range or sound
// slot) and the rectangles the drawing code reads from it. The generator writes one file per entry (names
// that differ only in case or slashes are one file), the checker opens each through the game's reader,
// and the contact sheets frame every rectangle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "tools/assets/layout.h"

namespace assetkit {

enum class TFormat : uint8_t { Gpc, PaletteBmp, Spt, Crr, Axs, Dge, Bgg, Wav, TunnelTable };

// The game's routine that opens the file.
enum class TReader : uint8_t {
    LoadGpc,
    LoadPaletteBmp,       // LoadPaletteBmp(First, Last, Base, name)
    LoadFighterPalettes,  // LoadPaletteBmp(0, 15, 32 x slot, name), then LoadFighterPalettes(slot, name)
    LoadSpriteRectsAndBoxes,
    LoadFighterAxs,
    LoadFighterDge,
    LoadStageBgg,
    LoadSoundSlot,
    LoadMusic,
    LoadTunnelTables,
};

enum class TSurfaceId : uint8_t {
    None,
    FighterSheet,
    FighterEffSheet,
    SystemSheet,
    PortraitSheet,
    BackgroundSheet,
    GoSheet,
    ReadySheet,
    IconSheet,
    CounterSheet,
    CharaThumbSheet,
    SenzaiSheet,
    AkebonoSheet,
    Akebono2Sheet,
};

// What the generator puts into the file.
enum class TContent : uint8_t {
    SystemSheet,
    ReadySheet,
    GoSheet,
    IconSheet,
    ThumbSheet,
    PortraitSheet,
    CounterSheet,
    ConfigSheet,
    TitleSheet,
    NazoSheet,
    NouseSheet,
    SenzaiSheet,
    AkebonoSheet,
    Akebono2Sheet,
    SystemPalette,
    ConfigPalette,
    TitlePalette,
    PortraitPalette,
    NazoPalette,
    NousePalette,
    SenzaiPalette,
    AkebonoPalette,
    NazoLayout,
    NouseLayout,
    FighterMainSheet,
    FighterEffectSheet,
    FighterMainRects,
    FighterMainBoxes,
    FighterAnchors,
    FighterEffectRects,
    FighterEffectBoxes,
    FighterCommonCells,
    FighterPalette,
    FighterEffectPalette,
    SystemSound,
    FighterSound,
    Music,
    TunnelTable,
};

// Families of our tones; each family sounds different (a hit is never mistaken for a guard or a voice).
enum class TTone : uint8_t {
    Choice,
    Decide,
    FlashEx,
    FlashSp,
    FlashFi,
    CounterHit,
    Hit,
    Charge,
    Guard,
    Diss,
    Landing,
    AdvGuard,
    SpFinish,
    ShieldBreak,
    Grap,
    KnockOut,
    Ready,
    Go,
    LandingSweep,
    Stabiliser,
    Buzz,
    Jump,
    Swing,
    Voice,
    VersusJingle,
    WinJingle,
    SelectMusic,
    ConfigMusic,
    BattleMusic,
};

struct TAssetEntry {
    std::string Name;  // as the game spells it
    plat::Root Root = plat::Root::Executable;
    TFormat Format = TFormat::Gpc;
    TReader Reader = TReader::LoadGpc;
    TContent Content = TContent::SystemSheet;
    // Sheets: the surface, rows loaded (the file's height), palette base for side 0, KeepZero, and the
    // stored values allowed besides 0. Palettes: colours First..Last read into entries from Base.
    TSurfaceId Surface = TSurfaceId::None;
    int32_t Rows = 0;
    int32_t Base = 0;
    bool KeepZero = true;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    int32_t First = 0;
    int32_t Last = 0;
    // Sounds: bank and slot (music: the channel in Slot), tone family and variant.
    int32_t Bank = 0;
    int32_t Slot = 0;
    TTone Tone = TTone::Choice;
    int32_t ToneVariant = 0;
    // Fighter files: character number, sheet (0 main, 1 effect) and the data base name the reader takes.
    int32_t Fighter = -1;
    int32_t Sheet = 0;
    std::string DataBase;
    // Data files that index a sheet (.SPT, .BGG, .DGE): that sheet's name.
    std::string SheetName;
    // Sheets: the palette bitmap the game shows the sheet's block with.
    std::string PaletteName;
    // Rectangles the drawing code reads (fixed sheets); fighter sheets are read through their .SPT.
    TRectList Rects;
};

const std::vector<TAssetEntry>& Manifest();
// The entry of a name as spelt, or null.
const TAssetEntry* FindEntry(std::string_view name);
// The file a name is written to: lower case, slashes ("UQA\UQA.GPC" -> "uqa/uqa.gpc").
std::string FileNameFor(std::string_view name);

// Counting kinds for reports.
enum class TKind : uint8_t { Sheet, Palette, Data, Sound, Table };
TKind KindOf(TFormat format);
const char* KindName(TKind kind);

}  // namespace assetkit
