#pragma once
// Internal to platform/: the windowed backend's sound output. It owns one SDL audio device (16-bit
// stereo at whatever rate the device grants) whose callback mixes the live sound buffers and advances
// their playing positions. Without a device it warns once and a quiet thread keeps the positions moving
// in real time, so buffers behave the same, unheard.
namespace plat::detail {

bool SdlOpenAudio();
void SdlCloseAudio();
// Held while the game thread changes sound-buffer state; the mixer holds it while it mixes.
void SdlLockAudio();
void SdlUnlockAudio();

}  // namespace plat::detail
