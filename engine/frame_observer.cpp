/*
 * Keeps the single end-of-frame hook, names the frame tags, and provides the match quit that a
 * hook can use. The loops call NotifyFrameEnd, which only forwards to the hook when one is set. A
 * reset registered through TORVE_REGISTER_RESET empties the hook again.
 */
#include "engine/frame_observer.h"

#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"

TFrameObserver FrameObserver = nullptr;

// Each named tag returns a string literal, so the pointer never needs freeing.
const char* FrameTagName(TFrameTag tag) {
    switch (tag) {
        case TFrameTag::Round: return "round";
        case TFrameTag::HitStop: return "hitstop";
        case TFrameTag::SuperFreeze: return "superfreeze";
        case TFrameTag::KoWhite: return "ko-white";
        case TFrameTag::KoTunnel: return "ko-tunnel";
        case TFrameTag::KoDawn: return "ko-dawn";
        case TFrameTag::Pause: return "pause";
        case TFrameTag::Wipe: return "wipe";
        case TFrameTag::Versus: return "versus";
        case TFrameTag::Win: return "win";
        case TFrameTag::Title: return "title";
        case TFrameTag::Farewell: return "farewell";
        case TFrameTag::Fade: return "fade";
        case TFrameTag::ArcadeSelect: return "arcade-select";
        case TFrameTag::ArcadeClose: return "arcade-close";
        case TFrameTag::VersusSelect: return "versus-select";
        case TFrameTag::ColorSelect: return "color-select";
        case TFrameTag::Archive: return "archive";
        case TFrameTag::Loading: return "loading";
        case TFrameTag::Config: return "config";
        case TFrameTag::PaletteEditor: return "paleditor";
        case TFrameTag::EffectTest: return "effecttest";
    }
    // Reached only by a value outside the enum's named members.
    return "?";
}

void NotifyFrameEnd(TFrameTag tag) {
    // With no observer set, the call does nothing.
    if (FrameObserver != nullptr) FrameObserver(tag);
}

// Both flags are raised and both fighters' RoundsLost are zeroed together; nothing else is
// touched.
void RequestMatchQuit() {
    QuitRequest = 1;
    MatchAbort = 1;
    FighterRecords[0].RoundsLost = 0;
    FighterRecords[1].RoundsLost = 0;
}

namespace {

// Puts the hook back to its program-start state.
void ResetFrameObserver() { FrameObserver = nullptr; }

}  // namespace

// Registers the reset, so whatever runs those resets also empties the observer.
TORVE_REGISTER_RESET(ResetFrameObserver);
