// Songs through SDL2_mixer for the MIDI player, and the SDL event that carries its notifications. The
// mixer library is opened when the first song device opens, not linked: it brings dozens of decoder
// libraries that every program start would otherwise load and relocate, the headless ones (and every test
// process) included, which never play a song.
#include "platform/sdl/sdl_midi.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/dynamic_library.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_midi_events.h"
#include "platform/sdl/sound_library_quiet.h"

namespace plat::detail {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;

bool gMixerOpen = false;
Mix_Music* gMusic = nullptr;
bool gWarnedNoDevice = false;
// The mixer calls its end hook for a halt too, on the halting thread; only the audio thread's calls
// are real ends.
thread_local bool tHalting = false;

// The mixer's entry points, found once in the library opened at run time.
struct TMixer {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_HookMusicFinished) HookMusicFinished = nullptr;
    decltype(&Mix_LoadMUS) LoadMUS = nullptr;
    decltype(&Mix_FreeMusic) FreeMusic = nullptr;
    decltype(&Mix_PlayMusic) PlayMusic = nullptr;
    decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
    decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
    decltype(&Mix_PauseMusic) PauseMusic = nullptr;
    decltype(&Mix_HaltMusic) HaltMusic = nullptr;
};

// The mixer, or nullptr when the library or one of its entries is missing (why in *why). Kept open for
// the rest of the run: its threads and hooks may outlive a closed device.
const TMixer* Mixer(const char** why) {
    static TMixer mixer;
    static const char* failure = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            failure = "SDL2_mixer cannot be opened";
        } else if (!(FindSymbol(library, "Mix_Init", &mixer.Init) &&
                     FindSymbol(library, "Mix_Quit", &mixer.Quit) &&
                     FindSymbol(library, "Mix_OpenAudio", &mixer.OpenAudio) &&
                     FindSymbol(library, "Mix_CloseAudio", &mixer.CloseAudio) &&
                     FindSymbol(library, "Mix_HookMusicFinished", &mixer.HookMusicFinished) &&
                     FindSymbol(library, "Mix_LoadMUS", &mixer.LoadMUS) &&
                     FindSymbol(library, "Mix_FreeMusic", &mixer.FreeMusic) &&
                     FindSymbol(library, "Mix_PlayMusic", &mixer.PlayMusic) &&
                     FindSymbol(library, "Mix_PlayingMusic", &mixer.PlayingMusic) &&
                     FindSymbol(library, "Mix_ResumeMusic", &mixer.ResumeMusic) &&
                     FindSymbol(library, "Mix_PauseMusic", &mixer.PauseMusic) &&
                     FindSymbol(library, "Mix_HaltMusic", &mixer.HaltMusic))) {
            failure = "SDL2_mixer lacks an entry point";
        }
    }
    *why = failure;
    return failure == nullptr ? &mixer : nullptr;
}

// Set while the device is open.
const TMixer* gMix = nullptr;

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
    // As for the sound device: the game's one line, not the sound library's own.
    const TQuietSoundLibrary quiet;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        if (!gWarnedNoDevice) std::fprintf(stderr, "torve: no sound device for music (%s)\n", SDL_GetError());
        gWarnedNoDevice = true;
        return false;
    }
    const char* why = nullptr;
    const TMixer* mix = Mixer(&why);
    if (mix == nullptr) {
        if (!gWarnedNoDevice) std::fprintf(stderr, "torve: no sound device for music (%s)\n", why);
        gWarnedNoDevice = true;
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    mix->Init(MIX_INIT_MID);  // songs of other kinds play without it
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        if (!gWarnedNoDevice) std::fprintf(stderr, "torve: no sound device for music (%s)\n", SDL_GetError());
        gWarnedNoDevice = true;
        mix->Quit();
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    mix->HookMusicFinished(OnMusicFinished);
    MidiFinishedEventType();
    gMix = mix;
    gMixerOpen = true;
    return true;
}

void SdlMidiCloseDevice() {
    if (!gMixerOpen) return;
    SdlMidiFree();
    gMix->HookMusicFinished(nullptr);
    gMix->CloseAudio();
    gMix->Quit();
    SDL_QuitSubSystem(kSubsystems);
    gMixerOpen = false;
    gMix = nullptr;
}

bool SdlMidiLoad(const std::string& path) {
    if (!gMixerOpen) return false;
    SdlMidiFree();
    gMusic = gMix->LoadMUS(path.c_str());
    if (gMusic == nullptr) {
        std::fprintf(stderr, "torve: cannot play %s (%s)\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void SdlMidiFree() {
    if (!gMixerOpen || gMusic == nullptr) return;
    tHalting = true;
    gMix->FreeMusic(gMusic);  // halts it first when it plays
    tHalting = false;
    gMusic = nullptr;
}

bool SdlMidiStart() {
    if (!gMixerOpen || gMusic == nullptr) return false;
    return gMix->PlayMusic(gMusic, 1) == 0;
}

bool SdlMidiResume() {
    if (!gMixerOpen || gMix->PlayingMusic() == 0) return false;
    gMix->ResumeMusic();
    return true;
}

void SdlMidiPause() {
    if (gMixerOpen) gMix->PauseMusic();
}

void SdlMidiHalt() {
    if (!gMixerOpen) return;
    tHalting = true;
    gMix->HaltMusic();
    tHalting = false;
}

void SdlMidiPost(int32_t code) {
    SDL_Event event{};
    event.type = MidiFinishedEventType();
    event.user.code = code;
    SDL_PushEvent(&event);
}

}  // namespace plat::detail
