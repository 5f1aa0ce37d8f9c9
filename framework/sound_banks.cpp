/*
 * Loads WAV clips into the sound-effect banks and music channels and plays them through the
 * platform sound calls. Every load goes through ReadClipFile, which resolves, reads and parses the
 * whole file before LoadClip touches the target slot, so a throw leaves the old clip in place.
 * Both play paths rewind with Rewind first and start only when the buffer holds more than the
 * start byte. SoundFormat is shared: each successful parse overwrites it, and the reset zeroes it
 * after releasing every buffer.
 */
#include "framework/sound_banks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/float_convert.h"
#include "framework/load_error.h"
#include "framework/wav.h"
#include "platform/files.h"
#include "platform/reset.h"

plat::SoundBuffer SoundBanks[kSoundBanks][kSoundSlots];
plat::SoundBuffer MusicBuffers[kMusicChannels];
plat::WaveFormat SoundFormat{0, 0, 0, 0, 0, 0};

namespace {

// Far beyond any clip of the game, and below what a sound buffer may hold.
constexpr size_t kMaxWavFileBytes = size_t{256} << 20;

// Pan is limited to ±10000 both where SoundPanAt computes it and again where Rewind applies it.
constexpr int32_t kPanLimit = 10000;
constexpr int32_t kEffectVolume = -500;

// Stops and releases only a non-empty handle, then always empties it, so a second call on the same
// slot does nothing.
void ReleaseClip(plat::SoundBuffer* buffer) {
    if (*buffer) {
        plat::Stop(*buffer);
        plat::ReleaseSoundBuffer(*buffer);
    }
    *buffer = {};
}

void ResetSoundBanks() {
    ReleaseSoundBanks();
    SoundFormat = plat::WaveFormat{0, 0, 0, 0, 0, 0};
}
TORVE_REGISTER_RESET(ResetSoundBanks);

// Reads and checks the whole file; throws before anything changes.
std::vector<uint8_t> ReadClipFile(std::string_view path, TWavInfo* info) {
    const std::optional<std::string> resolved = plat::Resolve(plat::Root::Executable, path);
    if (!resolved) {
        // Only for the error message: the executable folder plus the path with backslashes turned
        // into slashes, so COMONSE\KO.wav becomes the folder followed by /COMONSE/KO.wav.
        std::string looked = plat::RootFolder(plat::Root::Executable) + "/";
        for (char c : path) looked += c == '\\' ? '/' : c;
        throw TLoadError(std::string(path), looked, "file not found");
    }
    std::vector<uint8_t> bytes;
    std::string error;
    // The size cap is passed to the platform reader; any failure it reports is thrown with its
    // error text and the resolved path.
    if (!plat::ReadWholeFile(plat::Root::Executable, path, &bytes, &error, kMaxWavFileBytes)) {
        throw TLoadError(std::string(path), *resolved, error);
    }
    std::string reason;
    // ParseWav fills the format, data offset and data size that LoadClip relies on; an unparsable
    // file throws with its reason.
    if (!ParseWav(bytes, info, &reason)) throw TLoadError(std::string(path), *resolved, reason);
    return bytes;
}

void LoadClip(plat::SoundBuffer* target, std::string_view path) {
    TWavInfo info;
    const std::vector<uint8_t> bytes = ReadClipFile(path, &info);
    // Set before the buffer is created, so it changes even when there is no sound device.
    SoundFormat = info.Format;
    // The old clip is released before the new buffer exists; if creation then fails, the slot is
    // left empty rather than keeping the old clip.
    ReleaseClip(target);
    const plat::SoundBuffer buffer = plat::CreateSoundBuffer(info.Format, info.DataSize);
    if (!buffer) return;  // no sound device: the slot stays silent
    *target = buffer;
    const uint8_t* samples = bytes.data() + info.DataOffset;
    // A buffer that was lost while it was written is restored and written once more; if that fails
    // too it stays silent.
    if (!plat::WriteSoundData(buffer, 0, samples, info.DataSize) && plat::Restore(buffer)) {
        plat::WriteSoundData(buffer, 0, samples, info.DataSize);
    }
    plat::SetFrequency(buffer, info.Format.samplesPerSec);
}

// Starts a clip from its start byte; a clip no longer than that has nothing to play.
void Rewind(plat::SoundBuffer buffer, int32_t pan) {
    plat::Stop(buffer);
    plat::SetCurrentPosition(buffer, kClipStartByte);
    plat::SetPan(buffer, std::clamp(pan, -kPanLimit, kPanLimit));
}

// A clip of 24 bytes or fewer would start at or past its end, so the callers skip Play for it.
bool HasMoreThanStart(plat::SoundBuffer buffer) { return plat::SoundBufferSize(buffer) > kClipStartByte; }

struct TSystemSound {
    int32_t slot;
    const char* path;
};

// Loaded in array order, which is slot order; slots 6 and 31 appear nowhere, so they stay empty in
// bank 0.
constexpr TSystemSound kSystemSounds[] = {
    {seChoice, "COMONSE\\CHOICE.wav"},
    {seDecide, "COMONSE\\DECIDE.wav"},
    {seFlashEx, "COMONSE\\FLASH_EX.wav"},
    {seFlashSp, "COMONSE\\FLASH_SP.wav"},
    {seFlashFi, "COMONSE\\FLASH_FI.wav"},
    {seCounterHit, "COMONSE\\counterhit.wav"},
    {seHit00, "COMONSE\\HIT00.wav"},
    {seHit01, "COMONSE\\HIT01.wav"},
    {seHit02, "COMONSE\\HIT02.wav"},
    {seHit03, "COMONSE\\HIT03.wav"},
    {seHit04, "COMONSE\\HIT04.wav"},
    {seCharge, "COMONSE\\CHARGE.wav"},
    {seGuard00, "COMONSE\\GRD00.wav"},
    {seGuard01, "COMONSE\\GRD01.wav"},
    {seGuard02, "COMONSE\\GRD02.wav"},
    {seGuard03, "COMONSE\\GRD03.wav"},
    {seGuard04, "COMONSE\\GRD03.wav"},  // the same clip three times
    {seGuard05, "COMONSE\\GRD03.wav"},
    {seDiss, "COMONSE\\DISS.wav"},
    {seLanding, "COMONSE\\LANDING.wav"},
    {seAdvGuard, "COMONSE\\advguard.wav"},
    {seSpFinish, "COMONSE\\SPFINISH.wav"},
    {seShieldBreak, "COMONSE\\SHIELDBREAK.wav"},
    {seGrap, "COMONSE\\GRAP.wav"},
    {seKO, "COMONSE\\KO.wav"},
    {seReady, "COMONSE\\READY.wav"},
    {seGo, "COMONSE\\GO.wav"},
    {seLandingSweep, "COMONSE\\LANDING_SWEEP.wav"},
    {seStabiliser, "COMONSE\\STABILISER.wav"},
    {seBuzz, "COMONSE\\buzz.wav"},
};

}  // namespace

void LoadSoundSlot(int32_t bank, int32_t slot, std::string_view path) {
    // Loads clamp out-of-range indices (bank 7 becomes 2, slot -3 becomes 0), while the play calls
    // ignore them instead.
    LoadClip(&SoundBanks[std::clamp(bank, 0, kSoundBanks - 1)][std::clamp(slot, 0, kSoundSlots - 1)], path);
}

void LoadMusic(int32_t channel, std::string_view path) {
    LoadClip(&MusicBuffers[std::clamp(channel, 0, kMusicChannels - 1)], path);
}

void PlaySoundSlot(int32_t bank, int32_t slot, int32_t pan) {
    if (bank < 0 || bank >= kSoundBanks || slot < 0 || slot >= kSoundSlots) return;
    const plat::SoundBuffer buffer = SoundBanks[bank][slot];
    if (!buffer) return;
    Rewind(buffer, pan);
    plat::SetVolume(buffer, kEffectVolume);
    // Rewinding first means a clip that is still playing restarts from byte 24 rather than
    // overlapping itself.
    if (HasMoreThanStart(buffer)) plat::Play(buffer, false);
}

// Worked: with cameraX 0, x 16000 gives pan 0, x 0 gives -16000 / 32000 * 10000 = -5000, and x
// 32000 gives 5000; the quotient goes through TruncFloat and is then limited to ±10000.
int32_t SoundPanAt(int32_t x, int32_t cameraX) {
    // In extended precision: positions far off the stage must not overflow before the limit applies.
    const long double offset = static_cast<long double>(x) - 16000 - cameraX;
    const int64_t pan = TruncFloat(offset / 32000 * 10000);
    return static_cast<int32_t>(std::clamp<int64_t>(pan, -kPanLimit, kPanLimit));
}

void PlayMusic(int32_t channel, int32_t pan, uint8_t mode) {
    if (channel < 0 || channel >= kMusicChannels) return;
    const plat::SoundBuffer buffer = MusicBuffers[channel];
    if (!buffer) return;
    Rewind(buffer, pan);
    // Mode 2 or higher returns after the rewind, leaving the channel rewound and silent; mode 1
    // loops.
    if (mode > 1 || !HasMoreThanStart(buffer)) return;
    plat::Play(buffer, mode == 1);
}

void StopMusic(int32_t channel) {
    if (channel < 0 || channel >= kMusicChannels) return;
    if (MusicBuffers[channel]) plat::Stop(MusicBuffers[channel]);
}

void LoadSystemSounds() {
    for (const TSystemSound& sound : kSystemSounds) LoadSoundSlot(0, sound.slot, sound.path);
}

void CheckSystemSounds() {
    TWavInfo info;
    // Each file is read and parsed and its bytes dropped; the first bad file throws, and later
    // ones go unchecked.
    for (const TSystemSound& sound : kSystemSounds) ReadClipFile(sound.path, &info);
}

void ClearSoundBank(int32_t bank) {
    if (bank < 0 || bank >= kSoundBanks) return;
    for (plat::SoundBuffer& buffer : SoundBanks[bank]) ReleaseClip(&buffer);
}

void ReleaseSoundBanks() {
    for (int32_t bank = 0; bank < kSoundBanks; ++bank) ClearSoundBank(bank);
    for (plat::SoundBuffer& buffer : MusicBuffers) ReleaseClip(&buffer);
}
