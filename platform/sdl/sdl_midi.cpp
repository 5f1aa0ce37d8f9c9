// Songs through SDL2_mixer for the MIDI player, and the SDL event that carries its notifications.
#include "platform/sdl/sdl_midi.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/reset.h"
#include "platform/sdl/sdl_midi_events.h"

namespace plat::detail {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;

bool gMixerOpen = false;
Mix_Music* gMusic = nullptr;
bool gWarnedNoDevice = false;
// The mixer calls its end hook for a halt too, on the halting thread; only the audio thread's calls
// are real ends.
thread_local bool tHalting = false;

void OnMusicFinished() {
    if (tHalting) return;
    MidiSongFinished();
}

void ResetSdlMidi() {
    SdlMidiCloseDevice();
    gWarnedNoDevice = false;
}
TORVE_REGISTER_RESET(ResetSdlMidi);

}  // namespace

uint32_t MidiFinishedEventType() {
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}

bool SdlMidiOpenDevice() {
    if (gMixerOpen) return true;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        if (!gWarnedNoDevice) std::fprintf(stderr, "torve: no sound device for music (%s)\n", SDL_GetError());
        gWarnedNoDevice = true;
        return false;
    }
    Mix_Init(MIX_INIT_MID);  // songs of other kinds play without it
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        if (!gWarnedNoDevice) std::fprintf(stderr, "torve: no sound device for music (%s)\n", Mix_GetError());
        gWarnedNoDevice = true;
        Mix_Quit();
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    Mix_HookMusicFinished(OnMusicFinished);
    MidiFinishedEventType();
    gMixerOpen = true;
    return true;
}

void SdlMidiCloseDevice() {
    if (!gMixerOpen) return;
    SdlMidiFree();
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(kSubsystems);
    gMixerOpen = false;
}

bool SdlMidiLoad(const std::string& path) {
    if (!gMixerOpen) return false;
    SdlMidiFree();
    gMusic = Mix_LoadMUS(path.c_str());
    if (gMusic == nullptr) {
        std::fprintf(stderr, "torve: cannot play %s (%s)\n", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlMidiFree() {
    if (!gMixerOpen || gMusic == nullptr) return;
    tHalting = true;
    Mix_FreeMusic(gMusic);  // halts it first when it plays
    tHalting = false;
    gMusic = nullptr;
}

bool SdlMidiStart() {
    if (!gMixerOpen || gMusic == nullptr) return false;
    return Mix_PlayMusic(gMusic, 1) == 0;
}

bool SdlMidiResume() {
    if (!gMixerOpen || Mix_PlayingMusic() == 0) return false;
    Mix_ResumeMusic();
    return true;
}

void SdlMidiPause() {
    if (gMixerOpen) Mix_PauseMusic();
}

void SdlMidiHalt() {
    if (!gMixerOpen) return;
    tHalting = true;
    Mix_HaltMusic();
    tHalting = false;
}

void SdlMidiPost(int32_t code) {
    SDL_Event event{};
    event.type = MidiFinishedEventType();
    event.user.code = code;
    SDL_PushEvent(&event);
}

}  // namespace plat::detail
