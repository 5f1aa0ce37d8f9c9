#pragma once
// One hook that sees the end of every frame of every battle loop, for tools and tests: the frame's loop
// is named by a tag. The hook may end the match like the pause screen's quit.
#include <cstdint>

enum class TFrameTag : uint8_t {
    Round,
    HitStop,
    SuperFreeze,
    KoWhite,
    KoTunnel,
    KoDawn,
    Pause,
    Wipe,
    Versus,
    Win,
    // The front-end screens.
    Title,
    Farewell,
    Fade,
    ArcadeSelect,
    ArcadeClose,
    VersusSelect,
    ColorSelect,
    Archive,
    Loading,
    Config,
    PaletteEditor,
    EffectTest,
};

// Short lower-case name of a tag ("round", "hitstop", "superfreeze", "ko-white", "ko-tunnel", "ko-dawn",
// "pause", "wipe", "versus", "win", "title", "farewell", "fade", "arcade-select", "arcade-close",
// "versus-select", "color-select", "archive", "loading", "config", "paleditor", "effecttest").
const char* FrameTagName(TFrameTag tag);

using TFrameObserver = void (*)(TFrameTag tag);

// Empty (nullptr) at program start.
extern TFrameObserver FrameObserver;

// Called by every loop at the very end of each of its frames (opening frames included).
void NotifyFrameEnd(TFrameTag tag);

// What the pause screen's quit does: QuitRequest, MatchAbort, and both RoundsLost := 0.
void RequestMatchQuit();
