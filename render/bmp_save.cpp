#include "render/bmp_save.h"

#include <array>
#include <string>
#include <vector>

#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/bmp_format.h"
#include "render/devices.h"

namespace {

// Set while a save looks for its name: the messages serviced meanwhile may ask for another save.
bool SaveInProgress = false;

void ResetBmpSave() { SaveInProgress = false; }
TORVE_REGISTER_RESET(ResetBmpSave);

constexpr int32_t kVariantSide = 16;  // 16 variants of 16 colours, and a 16 x 16 picture

std::string SaveName(std::string_view prefix, int32_t number) {
    return std::string(prefix) + std::to_string(number) + kSavedPictureTail;
}

class TSaveGuard {
public:
    TSaveGuard() : owner_(!SaveInProgress) { SaveInProgress = true; }
    ~TSaveGuard() {
        if (owner_) SaveInProgress = false;
    }
    TSaveGuard(const TSaveGuard&) = delete;
    TSaveGuard& operator=(const TSaveGuard&) = delete;
    bool Owner() const { return owner_; }

private:
    bool owner_;
};

// A screenshot asked for while the game is closing is dropped; the palette editor's file is written on
// the way out all the same, so an exit never loses the colours edited.
enum class TOnExit { Drop, Write };

int32_t SearchSaveNumber(std::string_view prefix, TOnExit onExit) {
    for (int32_t n = 1; n < kSaveNumberLimit; ++n) {
        if (plat::PumpMessages() && onExit == TOnExit::Drop) return 0;
        if (!plat::FileExists(plat::Root::Current, SaveName(prefix, n))) return n;
    }
    return kSaveNumberLimit;
}

// Writes the top-left width x height pixels of source with the given colour table; the file appears
// whole or not at all.
int32_t SavePicture(std::string_view prefix, plat::Surface source, int32_t width, int32_t height,
                    const std::array<asset::TBmpColor, kPaletteSize>& colors, TOnExit onExit,
                    std::string* error) {
    TSaveGuard guard;
    if (!guard.Owner()) return 0;
    const int32_t number = SearchSaveNumber(prefix, onExit);
    if (number == 0) return 0;

    plat::LockedSurface picture;
    std::vector<uint8_t> file;
    if (plat::Lock(source, &picture) && picture.pixels && picture.width >= width &&
        picture.height >= height) {
        file = asset::EncodeIndexedBmp(width, height, picture.pixels, picture.pitch, colors);
    }
    plat::Unlock(source);
    if (file.empty()) {
        if (error) *error = "cannot write file \"" + SaveName(prefix, number) + "\": no picture to save";
        return 0;
    }
    std::string reason;
    if (plat::WriteFileAtomic(plat::Root::Current, SaveName(prefix, number), file, &reason)) return number;
    if (error) *error = reason;
    return 0;
}

}  // namespace

int32_t NextSaveNumber(std::string_view Prefix) { return SearchSaveNumber(Prefix, TOnExit::Drop); }

int32_t SaveScreenshot(std::string_view Prefix, std::string* error) {
    std::array<asset::TBmpColor, kPaletteSize> colors;
    for (int32_t i = 0; i < kPaletteSize; ++i) {
        colors[i] = {WorkingPalette[i].red, WorkingPalette[i].green, WorkingPalette[i].blue};
    }
    // The picture on show, not the back buffer: a screen draws its next picture there before the messages
    // (and so this key) are serviced, and enlarges it only after, so the back buffer may hold the new
    // picture small over the old one's enlargement.
    const bool large = Settings.Use640x480 == 1;
    return SavePicture(Prefix, PrimarySurface, large ? 640 : kPictureWidth, large ? 480 : kPictureHeight,
                       colors, TOnExit::Drop, error);
}

int32_t SaveFighterPaletteBmp(std::string_view Prefix, std::string* error) {
    std::array<asset::TBmpColor, kPaletteSize> colors;
    const TFighterRecord& player1 = FighterRecords[0];
    for (int32_t v = 0; v < kVariantSide; ++v) {
        for (int32_t c = 0; c < kVariantSide; ++c) {
            const TColorEntry& e = player1.ColorVariants[v][c];
            colors[kVariantSide * v + c] = {e.Red, e.Green, e.Blue};
        }
    }
    return SavePicture(Prefix, BackBuffer, kVariantSide, kVariantSide, colors, TOnExit::Write, error);
}
