// The windowed backend's sound device: an SDL audio device whose callback runs the mixer over the live
// sound buffers. One lock guards the buffers' playing state between the game thread and the mixer.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/mixer.h"
#include "platform/reset.h"
#include "platform/sdl/sound_library_quiet.h"
#include "platform/sound_state.h"

namespace plat::detail {
namespace {

constexpr int kWantedRate = 44100;
constexpr Uint16 kDeviceFrames = 1024;  // about 23 ms a block at 44.1 kHz
constexpr int32_t kChunkFrames = 512;

// Recursive so a game-thread call that already holds it may take it again.
std::recursive_mutex gAudioMutex;
SDL_AudioDeviceID gDevice = 0;
bool gAudioSubsystem = false;
uint32_t gDeviceRate = 0;
std::array<mix::SlotTrack, kSoundBufferSlots> gTracks{};
bool gWarnedNoDevice = false;

// Without a device a quiet thread mixes into nothing at the wanted rate, so positions still advance
// and one-shots still end.
std::thread gQuietThread;
std::mutex gQuietMutex;
std::condition_variable gQuietWake;
bool gQuietStop = false;

// Mixes frames stereo frames into out (bytes); the caller holds no lock.
void MixInto(uint8_t* out, int32_t frames) {
    std::array<int16_t, 2 * kChunkFrames> chunk;
    std::lock_guard<std::recursive_mutex> lock(gAudioMutex);
    for (int32_t done = 0; done < frames;) {
        const int32_t n = std::min(kChunkFrames, frames - done);
        mix::MixSoundBuffers(SoundBufferStates(), gTracks, chunk.data(), n, gDeviceRate);
        if (out != nullptr)
            std::memcpy(out + 4 * static_cast<size_t>(done), chunk.data(), 4 * static_cast<size_t>(n));
        done += n;
    }
}

void DeviceCallback(void*, Uint8* stream, int len) {
    const int32_t frames = len / 4;
    MixInto(stream, frames);
    if (len % 4 != 0) std::memset(stream + 4 * frames, 0, static_cast<size_t>(len % 4));
}

void QuietLoop() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    uint64_t framesDone = 0;
    std::unique_lock<std::mutex> wait(gQuietMutex);
    while (!gQuietStop) {
        gQuietWake.wait_for(wait, std::chrono::milliseconds(10));
        if (gQuietStop) break;
        wait.unlock();
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        const uint64_t due = static_cast<uint64_t>(elapsed.count()) * gDeviceRate / 1000000u;
        while (framesDone < due) {
            const auto n = static_cast<int32_t>(std::min<uint64_t>(kChunkFrames, due - framesDone));
            MixInto(nullptr, n);
            framesDone += static_cast<uint64_t>(n);
        }
        wait.lock();
    }
}

bool OpenDevice() {
    // The sound library's own lines would come before the one line that says there is no device.
    const TQuietSoundLibrary quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    gAudioSubsystem = true;
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = DeviceCallback;
    SDL_AudioSpec have{};
    // Any rate the device likes; SDL converts format and channels for us.
    gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (gDevice == 0 || have.freq <= 0) {
        if (gDevice != 0) SDL_CloseAudioDevice(gDevice);
        gDevice = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gAudioSubsystem = false;
        return false;
    }
    gDeviceRate = static_cast<uint32_t>(have.freq);
    SDL_PauseAudioDevice(gDevice, 0);
    return true;
}

void ResetSdlAudio() {
    SdlCloseAudio();
    gWarnedNoDevice = false;
}
TORVE_REGISTER_RESET(ResetSdlAudio);

}  // namespace

bool SdlOpenAudio() {
    if (gDevice != 0 || gQuietThread.joinable()) return true;
    gTracks.fill(mix::SlotTrack{});
    if (OpenDevice()) return true;
    if (!gWarnedNoDevice) {
        std::fprintf(stderr, "torve: no sound device (%s); sounds stay silent\n", SDL_GetError());
        gWarnedNoDevice = true;
    }
    gDeviceRate = kWantedRate;
    gQuietStop = false;
    gQuietThread = std::thread(QuietLoop);
    return true;
}

void SdlCloseAudio() {
    if (gDevice != 0) {
        SDL_CloseAudioDevice(gDevice);  // waits for a running callback
        gDevice = 0;
    }
    if (gAudioSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gAudioSubsystem = false;
    }
    if (gQuietThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(gQuietMutex);
            gQuietStop = true;
        }
        gQuietWake.notify_all();
        gQuietThread.join();
        gQuietStop = false;
    }
    gDeviceRate = 0;
    gTracks.fill(mix::SlotTrack{});
}

void SdlLockAudio() { gAudioMutex.lock(); }
void SdlUnlockAudio() { gAudioMutex.unlock(); }

}  // namespace plat::detail
