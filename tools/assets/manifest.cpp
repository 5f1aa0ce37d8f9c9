/*
 * Assembles, once, the ordered list of every asset entry. The fixed sheets, palettes, stage
 * layouts, system sounds and tunnel table come first, from the tables here; then come each
 * fighter's sheets, data files, palettes and clips from FighterArts. TBuilder keeps names unique
 * by exact spelling, so a clip shared between fighters is listed only for the first fighter that
 * names it. Manifest caches the list in a function-local static that later calls and FindEntry
 * read. FileNameFor maps an entry name to a lower-case, slash-separated file name, and KindOf and
 * KindName group formats under plural labels.
 */
#include "tools/assets/manifest.h"

#include <cctype>

#include "tools/assets/fighter_art.h"

namespace assetkit {
namespace {

// One fixed sheet: its name, the surface it loads into, its row count, its palette base, the
// KeepZero flag, the content the generator paints, and the palette file it pairs with. AddFixed
// copies all of these onto the entry.
struct TSheetLine {
    const char* Name;
    TSurfaceId Surface;
    int32_t Rows;
    int32_t Base;
    bool KeepZero;
    TContent Content;
    const char* Palette;
};

// The system sheets are loaded at game start, the backgrounds by their screens and stages; rows and
// palette bases as the loaders pass them. "title.GPC" is also loaded with index 0 moved into its block.
constexpr TSheetLine kSheets[] = {
    {"SYS.GPC", TSurfaceId::SystemSheet, 2480, 192, true, TContent::SystemSheet, "SYS_paL.bmp"},
    {"SYS_AL.GPC", TSurfaceId::SystemSheet, 2480, 192, true, TContent::SystemSheet, "SYS_paL.bmp"},
    {"READY.GPC", TSurfaceId::ReadySheet, 1280, 192, true, TContent::ReadySheet, "SYS_paL.bmp"},
    {"GO.GPC", TSurfaceId::GoSheet, 1600, 192, true, TContent::GoSheet, "SYS_paL.bmp"},
    {"icon.GPC", TSurfaceId::IconSheet, 480, 192, true, TContent::IconSheet, "SYS_paL.bmp"},
    {"charsumb.GPC", TSurfaceId::CharaThumbSheet, 2400, 192, true, TContent::ThumbSheet, "SYS_paL.bmp"},
    {"CHARASEL_N.GPC", TSurfaceId::PortraitSheet, 4800, 64, true, TContent::PortraitSheet, "charasel_n.bmp"},
    {"counter.GPC", TSurfaceId::CounterSheet, 1280, 192, true, TContent::CounterSheet, "SYS_paL.bmp"},
    {"CONFIG.GPC", TSurfaceId::BackgroundSheet, 480, 64, true, TContent::ConfigSheet, "CONF_paL.bmp"},
    {"title.GPC", TSurfaceId::BackgroundSheet, 480, 64, false, TContent::TitleSheet, "title_pal.bmp"},
    {"nazo.GPC", TSurfaceId::BackgroundSheet, 960, 64, true, TContent::NazoSheet, "nazo_paL.bmp"},
    {"nouse.GPC", TSurfaceId::BackgroundSheet, 480, 64, true, TContent::NouseSheet, "nouse_paL.bmp"},
    {"SENZAI.GPC", TSurfaceId::SenzaiSheet, 960, 64, true, TContent::SenzaiSheet, "SENZAI_paL.bmp"},
    {"akebono.GPC", TSurfaceId::AkebonoSheet, 768, 64, true, TContent::AkebonoSheet, "akebono_pal.bmp"},
    {"akebono2.GPC", TSurfaceId::Akebono2Sheet, 512, 192, true, TContent::Akebono2Sheet, "SYS_paL.bmp"},
};

// One fixed palette bitmap. Last is the highest entry read and Base the slot it is placed from;
// AddFixed copies both, with First set to 0.
struct TPaletteLine {
    const char* Name;
    int32_t Last;
    int32_t Base;
    TContent Content;
};

// "title_pal.bmp" and "title_paL.bmp" are one file that the title screen names both ways.
constexpr TPaletteLine kPalettes[] = {
    {"SYS_paL.bmp", 63, 192, TContent::SystemPalette},
    {"CONF_paL.bmp", 127, 64, TContent::ConfigPalette},
    {"title_pal.bmp", 127, 64, TContent::TitlePalette},
    {"title_paL.bmp", 127, 64, TContent::TitlePalette},
    {"charasel_n.bmp", 127, 64, TContent::PortraitPalette},
    {"nazo_paL.bmp", 127, 64, TContent::NazoPalette},
    {"nouse_paL.bmp", 127, 64, TContent::NousePalette},
    {"SENZAI_paL.bmp", 127, 64, TContent::SenzaiPalette},
    {"akebono_pal.bmp", 127, 64, TContent::AkebonoPalette},
};

// Fields that AddFixed copies unchanged onto a sound entry. The reader alone decides whether the
// entry counts as music or as a system sound.
struct TSoundLine {
    const char* Name;
    int32_t Bank;
    int32_t Slot;  // music: the channel
    TReader Reader;
    TTone Tone;
    int32_t Variant;
};

// Bank 0 in slot order (slots 17 and 18 load "GRD03" again and 6 and 31 stay empty), then the jingles
// and the looping music.
constexpr TSoundLine kSounds[] = {
    {"COMONSE\\CHOICE.wav", 0, 0, TReader::LoadSoundSlot, TTone::Choice, 0},
    {"COMONSE\\DECIDE.wav", 0, 1, TReader::LoadSoundSlot, TTone::Decide, 0},
    {"COMONSE\\FLASH_EX.wav", 0, 2, TReader::LoadSoundSlot, TTone::FlashEx, 0},
    {"COMONSE\\FLASH_SP.wav", 0, 3, TReader::LoadSoundSlot, TTone::FlashSp, 0},
    {"COMONSE\\FLASH_FI.wav", 0, 4, TReader::LoadSoundSlot, TTone::FlashFi, 0},
    {"COMONSE\\counterhit.wav", 0, 5, TReader::LoadSoundSlot, TTone::CounterHit, 0},
    {"COMONSE\\HIT00.wav", 0, 7, TReader::LoadSoundSlot, TTone::Hit, 0},
    {"COMONSE\\HIT01.wav", 0, 8, TReader::LoadSoundSlot, TTone::Hit, 1},
    {"COMONSE\\HIT02.wav", 0, 9, TReader::LoadSoundSlot, TTone::Hit, 2},
    {"COMONSE\\HIT03.wav", 0, 10, TReader::LoadSoundSlot, TTone::Hit, 3},
    {"COMONSE\\HIT04.wav", 0, 11, TReader::LoadSoundSlot, TTone::Hit, 4},
    {"COMONSE\\CHARGE.wav", 0, 12, TReader::LoadSoundSlot, TTone::Charge, 0},
    {"COMONSE\\GRD00.wav", 0, 13, TReader::LoadSoundSlot, TTone::Guard, 0},
    {"COMONSE\\GRD01.wav", 0, 14, TReader::LoadSoundSlot, TTone::Guard, 1},
    {"COMONSE\\GRD02.wav", 0, 15, TReader::LoadSoundSlot, TTone::Guard, 2},
    {"COMONSE\\GRD03.wav", 0, 16, TReader::LoadSoundSlot, TTone::Guard, 3},
    {"COMONSE\\DISS.wav", 0, 19, TReader::LoadSoundSlot, TTone::Diss, 0},
    {"COMONSE\\LANDING.wav", 0, 20, TReader::LoadSoundSlot, TTone::Landing, 0},
    {"COMONSE\\advguard.wav", 0, 21, TReader::LoadSoundSlot, TTone::AdvGuard, 0},
    {"COMONSE\\SPFINISH.wav", 0, 22, TReader::LoadSoundSlot, TTone::SpFinish, 0},
    {"COMONSE\\SHIELDBREAK.wav", 0, 23, TReader::LoadSoundSlot, TTone::ShieldBreak, 0},
    {"COMONSE\\GRAP.wav", 0, 24, TReader::LoadSoundSlot, TTone::Grap, 0},
    {"COMONSE\\KO.wav", 0, 25, TReader::LoadSoundSlot, TTone::KnockOut, 0},
    {"COMONSE\\READY.wav", 0, 26, TReader::LoadSoundSlot, TTone::Ready, 0},
    {"COMONSE\\GO.wav", 0, 27, TReader::LoadSoundSlot, TTone::Go, 0},
    {"COMONSE\\LANDING_SWEEP.wav", 0, 28, TReader::LoadSoundSlot, TTone::LandingSweep, 0},
    {"COMONSE\\STABILISER.wav", 0, 29, TReader::LoadSoundSlot, TTone::Stabiliser, 0},
    {"COMONSE\\buzz.wav", 0, 30, TReader::LoadSoundSlot, TTone::Buzz, 0},
    {"SELECT\\VS.wav", 0, 0, TReader::LoadMusic, TTone::VersusJingle, 0},
    {"SELECT\\WIN.wav", 0, 0, TReader::LoadMusic, TTone::WinJingle, 0},
    {"bgm\\charasel_22.wav", 0, 2, TReader::LoadMusic, TTone::SelectMusic, 0},
    {"bgm\\config_22.wav", 0, 2, TReader::LoadMusic, TTone::ConfigMusic, 0},
    {"bgm\\qor_22.wav", 0, 2, TReader::LoadMusic, TTone::BattleMusic, 0},
};

// Picks the rectangle list that a sheet's content draws from. Any content without a case gets an
// empty list.
TRectList RectsOf(TContent content) {
    switch (content) {
        case TContent::SystemSheet: return SystemSheetRects();
        case TContent::ReadySheet: return ReadySheetRects();
        case TContent::GoSheet: return GoSheetRects();
        case TContent::IconSheet: return IconSheetRects();
        case TContent::ThumbSheet: return ThumbSheetRects();
        case TContent::PortraitSheet: return PortraitSheetRects();
        case TContent::CounterSheet: return CounterSheetRects();
        case TContent::ConfigSheet: return ConfigSheetRects();
        case TContent::TitleSheet: return TitleSheetRects();
        case TContent::NazoSheet: return StageRects(NazoLayout());
        case TContent::NouseSheet: return StageRects(NouseLayout());
        case TContent::SenzaiSheet: return SenzaiSheetRects();
        case TContent::AkebonoSheet: return AkebonoSheetRects();
        case TContent::Akebono2Sheet: return Akebono2SheetRects();
        default: return {};
    }
}

// Collects entries in insertion order, which becomes the manifest's order.
class TBuilder {
public:
    std::vector<TAssetEntry> Entries;

    // Adds an entry unless the very same spelling is already there (fighters share their swing clips).
    TAssetEntry* Add(std::string name, plat::Root root, TFormat format, TReader reader, TContent content) {
        // The comparison is exact and case-sensitive, so "title_pal.bmp" and "title_paL.bmp" both
        // get entries. A repeated name returns null and leaves the first entry unchanged.
        for (const TAssetEntry& e : Entries) {
            if (e.Name == name) return nullptr;
        }
        TAssetEntry e;
        e.Name = std::move(name);
        e.Root = root;
        e.Format = format;
        e.Reader = reader;
        e.Content = content;
        Entries.push_back(std::move(e));
        // The pointer points into Entries and holds only until the next Add, which may reallocate
        // the vector. Every caller here finishes setting fields before it adds again.
        return &Entries.back();
    }
};

void AddFixed(TBuilder& b) {
    for (const TSheetLine& s : kSheets) {
        TAssetEntry* e = b.Add(s.Name, plat::Root::Executable, TFormat::Gpc, TReader::LoadGpc, s.Content);
        e->Surface = s.Surface;
        e->Rows = s.Rows;
        e->Base = s.Base;
        e->KeepZero = s.KeepZero;
        e->PaletteName = s.Palette;
        // Values run from 1 to 63 on sheets with base 192 and from 1 to 127 otherwise, so the
        // 64-based sheets such as CONFIG.GPC get 127.
        e->MinValue = 1;
        e->MaxValue = s.Base == 192 ? 63 : 127;
        e->Rects = RectsOf(s.Content);
    }
    for (const TPaletteLine& p : kPalettes) {
        TAssetEntry* e =
            b.Add(p.Name, plat::Root::Current, TFormat::PaletteBmp, TReader::LoadPaletteBmp, p.Content);
        // Every fixed palette is read from entry 0. SYS_paL.bmp reads 0..63 placed from 192, and
        // the others read 0..127 placed from 64.
        e->First = 0;
        e->Last = p.Last;
        e->Base = p.Base;
    }
    TAssetEntry* nazo =
        b.Add("nazo.BGG", plat::Root::Current, TFormat::Bgg, TReader::LoadStageBgg, TContent::NazoLayout);
    // Each stage layout names the sheet its layers are read from.
    nazo->SheetName = "nazo.GPC";
    TAssetEntry* nouse =
        b.Add("nouse.BGG", plat::Root::Current, TFormat::Bgg, TReader::LoadStageBgg, TContent::NouseLayout);
    nouse->SheetName = "nouse.GPC";
    for (const TSoundLine& s : kSounds) {
        // Entries read by LoadMusic become Music and all others become system sounds; for music
        // lines, Slot is the channel.
        TAssetEntry* e = b.Add(s.Name, plat::Root::Executable, TFormat::Wav, s.Reader,
                               s.Reader == TReader::LoadMusic ? TContent::Music : TContent::SystemSound);
        e->Bank = s.Bank;
        e->Slot = s.Slot;
        e->Tone = s.Tone;
        e->ToneVariant = s.Variant;
    }
    // The tunnel table gets no further fields; BuildFile leaves its bytes to the framework.
    b.Add("tunneltable.tbl", plat::Root::Executable, TFormat::TunnelTable, TReader::LoadTunnelTables,
          TContent::TunnelTable);
}

void AddFighter(TBuilder& b, int32_t f, const TFighterArt& art) {
    // Wraps Add so that each new entry is tagged with the fighter index. A duplicate name returns
    // null and nothing is tagged.
    auto fighterEntry = [&](std::string name, plat::Root root, TFormat format, TReader reader,
                            TContent content) {
        TAssetEntry* e = b.Add(std::move(name), root, format, reader, content);
        if (e) e->Fighter = f;
        return e;
    };
    TAssetEntry* main = fighterEntry(art.MainSheet, plat::Root::Executable, TFormat::Gpc, TReader::LoadGpc,
                                     TContent::FighterMainSheet);
    main->Surface = TSurfaceId::FighterSheet;
    main->Rows = art.MainRows;
    main->MinValue = 1;
    // Main-sheet values run 1..15 and effect-sheet values run 16..31, the range the effect
    // palette's Base of 16 and Last of 15 cover.
    main->MaxValue = 15;
    main->DataBase = art.SpriteData;
    main->PaletteName = art.Palette;
    TAssetEntry* eff = fighterEntry(art.EffectSheet, plat::Root::Executable, TFormat::Gpc, TReader::LoadGpc,
                                    TContent::FighterEffectSheet);
    eff->Surface = TSurfaceId::FighterEffSheet;
    eff->Rows = art.EffectRows;
    // Sheet 1 marks the effect sheet, the same number the effect data lines below carry.
    eff->Sheet = 1;
    eff->MinValue = 16;
    eff->MaxValue = 31;
    eff->DataBase = art.EffectData;
    eff->PaletteName = art.EffectPalette;

    struct TDataLine {
        const char* Base;
        const char* Extension;
        TFormat Format;
        TReader Reader;
        TContent Content;
        int32_t Sheet;
        const char* SheetName;
    };
    // Three data files for the main sheet and two for the effect sheet. Each is named base plus
    // extension and is tied to its sheet by both number and name.
    const TDataLine lines[] = {
        {art.SpriteData, ".SPT", TFormat::Spt, TReader::LoadSpriteRectsAndBoxes, TContent::FighterMainRects,
         0, art.MainSheet},
        {art.SpriteData, ".CRR", TFormat::Crr, TReader::LoadSpriteRectsAndBoxes, TContent::FighterMainBoxes,
         0, art.MainSheet},
        {art.SpriteData, ".axs", TFormat::Axs, TReader::LoadFighterAxs, TContent::FighterAnchors, 0,
         art.MainSheet},
        {art.EffectData, ".SPT", TFormat::Spt, TReader::LoadSpriteRectsAndBoxes, TContent::FighterEffectRects,
         1, art.EffectSheet},
        {art.EffectData, ".CRR", TFormat::Crr, TReader::LoadSpriteRectsAndBoxes, TContent::FighterEffectBoxes,
         1, art.EffectSheet},
    };
    for (const TDataLine& l : lines) {
        TAssetEntry* e = fighterEntry(std::string(l.Base) + l.Extension, plat::Root::Current, l.Format,
                                      l.Reader, l.Content);
        e->Sheet = l.Sheet;
        e->DataBase = l.Base;
        e->SheetName = l.SheetName;
    }
    // Either common-cell file may be null and is then skipped; both are read against the main
    // sheet.
    for (const char* dge : {art.CommonCells, art.LauncherCommonCells}) {
        if (!dge) continue;
        TAssetEntry* e = fighterEntry(dge, plat::Root::Current, TFormat::Dge, TReader::LoadFighterDge,
                                      TContent::FighterCommonCells);
        e->SheetName = art.MainSheet;
    }
    TAssetEntry* pal = fighterEntry(art.Palette, plat::Root::Current, TFormat::PaletteBmp,
                                    TReader::LoadFighterPalettes, TContent::FighterPalette);
    // Both fighter palettes read entries up to 15; only the effect palette sets Base, to 16.
    pal->Last = 15;
    TAssetEntry* effPal = fighterEntry(art.EffectPalette, plat::Root::Current, TFormat::PaletteBmp,
                                       TReader::LoadPaletteBmp, TContent::FighterEffectPalette);
    effPal->Last = 15;
    effPal->Base = 16;

    // Slot 28 is the jump sound, and slots from 29 are swings numbered from 0, so slot 31 gives
    // variant 2. Any lower slot is a voice whose variant is the slot itself.
    for (const TClip& clip : art.Clips) {
        const std::string_view name = clip.Name;
        // Clips under the shared folder prefix are system sounds; the prefix matches only in lower
        // case.
        const bool shared = name.starts_with("comonse\\");
        TTone tone = TTone::Voice;
        int32_t variant = clip.Slot;
        if (clip.Slot == 28) {
            tone = TTone::Jump;
            variant = 0;
        } else if (clip.Slot >= 29) {
            tone = TTone::Swing;
            variant = clip.Slot - 29;
        }
        // Calls Add directly so that a shared clip is not tagged with a fighter.
        TAssetEntry* e =
            b.Add(std::string(name), plat::Root::Executable, TFormat::Wav, TReader::LoadSoundSlot,
                  shared ? TContent::SystemSound : TContent::FighterSound);
        // When an earlier fighter already added this clip, it is skipped, so the bank, slot and
        // tone from the first fighter stand.
        if (!e) continue;
        if (!shared) e->Fighter = f;
        e->Bank = 1;
        e->Slot = clip.Slot;
        e->Tone = tone;
        e->ToneVariant = variant;
    }
}

std::vector<TAssetEntry> BuildManifest() {
    TBuilder b;
    AddFixed(b);
    const auto arts = FighterArts();
    // Fighter index f is the fighter's position in FighterArts, so fighters follow all fixed
    // entries, in that order.
    for (int32_t f = 0; f < static_cast<int32_t>(arts.size()); ++f)
        AddFighter(b, f, arts[static_cast<size_t>(f)]);
    return std::move(b.Entries);
}

}  // namespace

const std::vector<TAssetEntry>& Manifest() {
    // Built on the first call only. C++ runs this initialisation once even with several threads,
    // and the reference stays valid for the rest of the program.
    static const std::vector<TAssetEntry> manifest = BuildManifest();
    return manifest;
}

const TAssetEntry* FindEntry(std::string_view name) {
    // A linear search on exact spelling that returns the first match, or null when the name is
    // absent; names are unique by spelling anyway.
    for (const TAssetEntry& e : Manifest()) {
        if (e.Name == name) return &e;
    }
    return nullptr;
}

// Turns backslashes into slashes and lowers every other character, so "COMONSE\\KO.wav" gives
// "comonse/ko.wav" and both title palette spellings give "title_pal.bmp".
std::string FileNameFor(std::string_view name) {
    std::string file;
    file.reserve(name.size());
    for (char c : name) {
        // The cast to unsigned char keeps std::tolower defined for bytes above 127.
        file += c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return file;
}

// Only sheets, palettes, sounds and the tunnel table have a kind of their own; BGG, SPT, CRR, AXS,
// DGE and every other format count as data.
TKind KindOf(TFormat format) {
    switch (format) {
        case TFormat::Gpc: return TKind::Sheet;
        case TFormat::PaletteBmp: return TKind::Palette;
        case TFormat::Wav: return TKind::Sound;
        case TFormat::TunnelTable: return TKind::Table;
        default: return TKind::Data;
    }
}

// Plural labels for each kind; a value outside the enumerators falls through to "files".
const char* KindName(TKind kind) {
    switch (kind) {
        case TKind::Sheet: return "sheets";
        case TKind::Palette: return "palette bitmaps";
        case TKind::Data: return "data files";
        case TKind::Sound: return "sound clips";
        case TKind::Table: return "tables";
    }
    return "files";
}

}  // namespace assetkit
