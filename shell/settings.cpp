// The settings file: the three records field by field at fixed offsets, so the file does not depend on
// how the compiler lays the records out.
#include "shell/settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "shell/game_start.h"

namespace {

constexpr char kWelcomeCaption[] = "*** W E L C O M E ***";
constexpr char kWelcomeText[] = "セーブデータが存在しないので新規作成しました";

// Above this game speed drawing every frame cannot keep up.
constexpr uint8_t kEveryFrameDrawnUpTo = 90;

constexpr size_t kPadOffset = 532;
constexpr size_t kReserveOffset = 596;

// Calls visit(fileOffset, field) for every field of the image, in file order. Data is TSaveData or
// const TSaveData.
template <class Data, class Visit>
constexpr void ForEachField(Data& data, Visit&& visit) {
    auto& s = data.Settings;
    visit(0, s.FrameSkip);
    visit(1, s.GameSpeed);
    visit(2, s.Reserved2);
    visit(3, s.Use640x480);
    visit(4, s.RoundsToWin);
    visit(5, s.CenterNoZoom);
    visit(6, s.Reserved6);
    visit(7, s.Reserved7);
    visit(8, s.Translucency);
    visit(9, s.Reserved9);
    visit(10, s.Scanlines);
    visit(11, s.DamageRate);
    for (size_t i = 0; i < 128; ++i) visit(12 + i, s.Switches[i]);
    for (size_t i = 0; i < 128; ++i) visit(140 + i, s.Reserved140[i]);
    for (size_t i = 0; i < 64; ++i) visit(268 + 4 * i, s.Handicap[i]);
    visit(524, s.LaunchCount);
    visit(528, s.Reserved528);

    auto& p = data.PadAssignment;
    for (size_t i = 0; i < 32; ++i) visit(kPadOffset + i, p.Spare0[i]);
    for (size_t i = 0; i < 8; ++i) visit(kPadOffset + 32 + i, p.Player1Triggers[i]);
    for (size_t i = 0; i < 8; ++i) visit(kPadOffset + 40 + i, p.Spare40[i]);
    for (size_t i = 0; i < 8; ++i) visit(kPadOffset + 48 + i, p.Player2Triggers[i]);
    for (size_t i = 0; i < 8; ++i) visit(kPadOffset + 56 + i, p.Spare56[i]);

    for (size_t i = 0; i < 320; ++i) visit(kReserveOffset + i, data.SaveReserve.Bytes[i]);
}

// Every byte of the image belongs to exactly one field.
constexpr bool FieldsCoverTheImageOnce() {
    std::array<int, kSaveDataSize> uses{};
    bool inside = true;
    const TSaveData data{};
    ForEachField(data, [&](size_t offset, const auto& field) {
        for (size_t b = 0; b < sizeof(field); ++b) {
            if (offset + b >= kSaveDataSize) {
                inside = false;
                return;
            }
            ++uses[offset + b];
        }
    });
    return inside && std::all_of(uses.begin(), uses.end(), [](int n) { return n == 1; });
}
static_assert(FieldsCoverTheImageOnce());

void Put(TSaveImage& image, size_t offset, uint8_t value) { image[offset] = value; }
void Put(TSaveImage& image, size_t offset, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (size_t b = 0; b < 4; ++b) image[offset + b] = static_cast<uint8_t>(u >> (8 * b));
}

void Get(const TSaveImage& image, size_t offset, uint8_t& value) { value = image[offset]; }
void Get(const TSaveImage& image, size_t offset, int32_t& value) {
    uint32_t u = 0;
    for (size_t b = 0; b < 4; ++b) u |= static_cast<uint32_t>(image[offset + b]) << (8 * b);
    value = static_cast<int32_t>(u);
}

void Store(const TSaveData& data) {
    Settings = data.Settings;
    PadAssignment = data.PadAssignment;
    SaveReserve = data.SaveReserve;
}

std::string ByteText(int64_t v) { return std::to_string(v); }

// Sets value to now; a change is noted as "Field from -> to".
template <class Field>
void Keep(Field& value, int64_t now, const char* name, std::string* changes) {
    const int64_t was = value;
    if (now == was) return;
    value = static_cast<Field>(now);
    if (!changes->empty()) *changes += ", ";
    *changes += std::string(name) + " " + ByteText(was) + " -> " + ByteText(now);
}

// Brings value into lo..hi.
template <class Field>
void KeepWithin(Field& value, int64_t lo, int64_t hi, const char* name, std::string* changes) {
    Keep(value, std::clamp<int64_t>(value, lo, hi), name, changes);
}

// A switch is 0 or 1; other values become what the screens show for them.
void KeepSwitch(uint8_t& value, uint8_t otherwise, const char* name, std::string* changes) {
    if (value > 1) Keep(value, otherwise, name, changes);
}

// The speed the menu's left and right can reach nearest to speed (off the step of 3 they would step past
// 54 or 120). A speed below the slowest is left to form creation, which starts it at 60.
uint8_t SpeedOnStep(uint8_t speed) {
    if (speed < kSlowestGameSpeed) return speed;
    const int32_t steps = (speed - kSlowestGameSpeed + kGameSpeedStep / 2) / kGameSpeedStep;
    return static_cast<uint8_t>(
        std::min<int32_t>(kSlowestGameSpeed + steps * kGameSpeedStep, kFastestGameSpeed));
}

// A failed save of the settings is told once a run: the start's write-back and the end's save would
// otherwise tell the same failure twice.
bool gSaveFailureTold = false;
// The file could not be read: what it holds is unknown, so the run's defaults never go over it.
bool gFileLeftAlone = false;

void ResetSettingsFile() {
    gSaveFailureTold = false;
    gFileLeftAlone = false;
}
TORVE_REGISTER_RESET(ResetSettingsFile);

// What a file of another size than the image gave: its start over the defaults.
std::string WrongSizeText(uint64_t fileSize) {
    return "is " + std::to_string(fileSize) + " bytes, not " + std::to_string(kSaveDataSize) +
           (fileSize < kSaveDataSize ? " (the part it lacks takes the defaults)"
                                     : " (the bytes past them are dropped)");
}

void ReportDamagedFile(const std::string& what) {
    plat::TellProblem(kApplicationTitle, std::string("settings file \"") + kSettingsFileName + "\" " + what);
}

}  // namespace

TSaveImage EncodeSaveData(const TSaveData& data) {
    TSaveImage image{};
    ForEachField(data, [&](size_t offset, const auto& field) { Put(image, offset, field); });
    return image;
}

void DecodeSaveData(std::span<const uint8_t> bytes, TSaveData* data) {
    TSaveImage image = EncodeSaveData(*data);
    std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
    ForEachField(*data, [&](size_t offset, auto& field) { Get(image, offset, field); });
}

TSaveData DefaultSaveData() {
    TSaveData data{};
    data.Settings = DefaultGameSettings();
    SetDefaultTriggers(data.PadAssignment);
    return data;
}

uint8_t LeastFrameSkip(uint8_t gameSpeed) { return gameSpeed > kEveryFrameDrawnUpTo ? 2 : 1; }

std::string ClampSettings(TGameSettings* settings) {
    std::string changes;
    // The ranges of the configuration screen's rows.
    const uint8_t speed = SpeedOnStep(settings->GameSpeed);
    KeepWithin(settings->FrameSkip, LeastFrameSkip(speed), kMostFrameSkip, "FrameSkip", &changes);
    Keep(settings->GameSpeed, speed, "GameSpeed", &changes);
    KeepWithin(settings->RoundsToWin, 1, kMostRoundsToWin, "RoundsToWin", &changes);
    KeepSwitch(settings->Translucency, 1, "Translucency", &changes);
    for (int32_t side = 0; side < 2; ++side)
        KeepWithin(settings->Handicap[side], 0, 100, side == 0 ? "Handicap 1P" : "Handicap 2P", &changes);
    KeepSwitch(settings->Switches[0], 1, "Training", &changes);
    // The launcher's check boxes and the loading screen.
    KeepSwitch(settings->Use640x480, 0, "Use640x480", &changes);
    KeepSwitch(settings->CenterNoZoom, 1, "CenterNoZoom", &changes);
    KeepSwitch(settings->Scanlines, 1, "Scanlines", &changes);
    KeepWithin(settings->LaunchCount, 0, kLaunchCountLimit, "LaunchCount", &changes);
    return changes;
}

TConfigFindings ReadConfig() {
    TConfigFindings found;
    gFileLeftAlone = false;
    TSaveData data = DefaultSaveData();
    if (!plat::Resolve(plat::Root::Current, kSettingsFileName)) {
        Store(data);
        found.Welcome = true;
        found.WriteBack = true;
        return found;
    }
    std::vector<uint8_t> bytes;
    uint64_t fileSize = 0;
    std::string error;
    // Bytes past the image are ignored, so only the image's worth is read.
    if (!plat::ReadFilePrefix(plat::Root::Current, kSettingsFileName, kSaveDataSize, &bytes, &fileSize,
                              &error)) {
        Store(data);
        gFileLeftAlone = true;
        found.Problem = "cannot be read (" + error +
                        "); the default settings are used, and this run does not save them: the file is left "
                        "as it is";
        return found;
    }
    DecodeSaveData(bytes, &data);
    if (fileSize != kSaveDataSize) found.Problem = WrongSizeText(fileSize);
    const std::string changes = ClampSettings(&data.Settings);
    Store(data);
    if (!changes.empty()) {
        if (!found.Problem.empty()) found.Problem += " and ";
        found.Problem += "held settings out of range, now kept in range: " + changes;
    }
    // What is used is what the file holds from now on.
    found.WriteBack = !found.Problem.empty();
    return found;
}

void SettleConfig(const TConfigFindings& found) {
    if (!found.Problem.empty()) ReportDamagedFile(found.Problem);
    const bool written = found.WriteBack && SaveConfig();
    // The welcome says the file was made; where it was not, the failed save alone is told.
    if (found.Welcome && written)
        plat::ShowMessageBox(kWelcomeCaption, kWelcomeText, plat::BoxIcon::Information);
}

bool SaveConfig() {
    // Already told when it was read.
    if (gFileLeftAlone) return false;
    const TSaveImage image = EncodeSaveData(TSaveData{Settings, PadAssignment, SaveReserve});
    std::string error;
    if (!plat::WriteFileAtomic(plat::Root::Current, kSettingsFileName, image, &error)) {
        if (!gSaveFailureTold) plat::TellProblem(kApplicationTitle, "the settings were not saved: " + error);
        gSaveFailureTold = true;
        return false;
    }
    return true;
}

void CountLaunch(TGameSettings* settings) {
    if (settings->LaunchCount < kLaunchCountLimit) ++settings->LaunchCount;
}
