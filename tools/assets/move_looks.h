#pragma once
// What a fighter's moves strike with, where her definition cannot tell: a table per fighter by action
// number (never by cell), and what a move's name says. A move not listed is read from what it does: a
// button's normal from the button, a hold on the opponent as a throw, a shot it sends as a cast, any other
// strike from its name or the buttons that enter it, else as a punch.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace assetkit {

enum class TMoveLook : uint8_t {
    Punch,
    Kick,
    Grab,    // takes hold of the opponent (and throws her while holding)
    Cast,    // sends a shot from the palms
    Charge,  // gathers power, no strike
    Lunge,   // rushes in with the strike
    // A kick out of the air driven down and forward to her lowest: she comes down on a head with it.
    KickDown,
};

struct TMoveLookEntry {
    int32_t Action = 0;
    TMoveLook Look = TMoveLook::Punch;
};

// The table of the character (0 thessa .. 10 wesla); empty outside the roster.
std::span<const TMoveLookEntry> MoveLooks(int32_t character);

// What a move's name says it is ("air heavy kick", "sweep", "rising strike light", "dash attack with HP"):
// the limb it strikes with (Punch or Kick) where the name says only one, and whether it rises, dives or
// sweeps along the floor.
struct TNamedMove {
    std::optional<TMoveLook> Limb;
    bool Rising = false;
    bool Dive = false;
    bool Sweep = false;
};
TNamedMove ReadMoveName(std::string_view name);

}  // namespace assetkit
