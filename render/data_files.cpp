/*
 * Loads the fighters' and the stage's record files from the current folder into FighterRecords and
 * the global stage layout. Each loader reads a file, hands it to its decoder, and on failure
 * throws through Fail with the file name and the decoder's reason. Because the decoders write
 * nothing when they fail, the record is left as it was. Slot and sheet indexes are clamped before
 * any record is touched.
 */
#include "render/data_files.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/record.h"
#include "framework/wrap_math.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "render/asset_files.h"
#include "render/data_formats.h"

TStageLayer StageLayers[kStageLayerCapacity];
int32_t StageLayerCount = 0;

namespace {

void ResetStageLayout() {
    std::fill(std::begin(StageLayers), std::end(StageLayers), TStageLayer{});
    StageLayerCount = 0;
}

TORVE_REGISTER_RESET(ResetStageLayout);

constexpr int32_t kLastSlot = kFighterSlots - 1;
constexpr int32_t kLastSheet = kSheetCount - 1;

void Fail(const std::string& name, const std::string& reason) {
    ThrowLoadError(plat::Root::Current, name, reason);
}

std::vector<uint8_t> Read(const std::string& name) { return ReadAssetFile(plat::Root::Current, name); }

TCommonActionCells ReadDge(std::string_view fileName) {
    const std::string name(fileName);
    TCommonActionCells cells;
    std::string reason;
    if (!asset::DecodeDge(Read(name), &cells, &reason)) Fail(name, reason);
    return cells;
}

}  // namespace

void LoadSpriteRectsAndBoxes(uint8_t Slot, uint8_t Sheet, std::string_view BaseName) {
    TFighterRecord& record = FighterRecords[std::min<int32_t>(Slot, kLastSlot)];
    const int32_t sheet = std::min<int32_t>(Sheet, kLastSheet);
    const std::string sptName = std::string(BaseName) + ".SPT";
    const std::string crrName = std::string(BaseName) + ".CRR";
    const std::vector<uint8_t> spt = Read(sptName);
    const std::vector<uint8_t> crr = Read(crrName);

    std::array<asset::TSptRecord, asset::kSptRecordCount> rects;
    std::string reason;
    if (!asset::DecodeSpt(spt, rects, &reason)) Fail(sptName, reason);
    // The box table is decoded straight into the record, so it goes last of the checks.
    if (!asset::DecodeCrr(crr, record.CellBoxes[sheet], &reason)) Fail(crrName, reason);

    // This is reached only when both decodes succeeded, since Fail throws. StoreSpriteRects clamps
    // Slot and Sheet again in the same way.
    StoreSpriteRects(Slot, Sheet, rects);
}

void StoreSpriteRects(uint8_t Slot, uint8_t Sheet,
                      std::span<const asset::TSptRecord, asset::kSptRecordCount> rects) {
    TFighterRecord& record = FighterRecords[std::min<int32_t>(Slot, kLastSlot)];
    const int32_t sheet = std::min<int32_t>(Sheet, kLastSheet);
    for (size_t i = 0; i < rects.size(); ++i) {
        const asset::TSptRecord& r = rects[i];
        // Right and Bottom come from WrapAdd32 of Left with Width and Top with Height; for
        // example, Left 10 and Width 20 give Right 30.
        record.SpriteRects[sheet][i] = TSpriteRect{
            r.Left,    r.Top,       WrapAdd32(r.Left, r.Width), WrapAdd32(r.Top, r.Height), r.OffsetX,
            r.OffsetY, r.FootHeight};
    }
}

void LoadFighterAxs(uint8_t Slot, std::string_view BaseName) {
    TFighterRecord& record = FighterRecords[std::min<int32_t>(Slot, kLastSlot)];
    const std::string name = std::string(BaseName) + ".axs";
    std::string reason;
    if (!asset::DecodeAxs(Read(name), record.CellAnchors, &reason)) Fail(name, reason);
}

void LoadFighterDge(int32_t Slot, std::string_view FileName) {
    // Slot is signed here, hence a clamp at both ends. ReadDge throws before the assignment, so a
    // bad file leaves CommonCells unchanged.
    FighterRecords[std::clamp<int32_t>(Slot, 0, kLastSlot)].CommonCells = ReadDge(FileName);
}

void CheckFighterDge(std::string_view FileName) { ReadDge(FileName); }

void LoadStageBgg(std::string_view FileName) {
    const std::string name(FileName);
    uint8_t count = 0;
    std::string reason;
    if (!asset::DecodeBgg(Read(name), StageLayers, &count, &reason)) Fail(name, reason);
    // Only the low byte of StageLayerCount is replaced and its higher bits are kept: 0x105 with
    // count 3 becomes 0x103. All 64 layers were decoded in place.
    StageLayerCount = static_cast<int32_t>((static_cast<uint32_t>(StageLayerCount) & ~0xFFu) | count);
}
