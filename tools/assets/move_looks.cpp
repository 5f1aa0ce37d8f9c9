#include "tools/assets/move_looks.h"

#include <algorithm>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/obel/obel.h"
#include "fighters/qor/qor.h"
#include "fighters/uqa/uqa.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"

namespace assetkit {
namespace {

// uqa drops in from above at the round start, heels first. Her jump rises high and far: her feet come down
// to a standing head's height only as she reaches it, so her air kicks stamp down onto it.
constexpr TMoveLookEntry kUqa[] = {
    {actRoundIntro, TMoveLook::Kick}, {uqaAirLK, TMoveLook::KickDown}, {uqaAirHK, TMoveLook::KickDown}};
// fenwyn's and obel's power-ups gather power without striking.
constexpr TMoveLookEntry kFenwyn[] = {{fwnPowerUp, TMoveLook::Charge}};
constexpr TMoveLookEntry kObel[] = {{oblPowerUp, TMoveLook::Charge}};
// qor's super calls his doubles back, his body's aura striking meanwhile: a gesture, not a fist.
constexpr TMoveLookEntry kQor[] = {{qrSuper, TMoveLook::Cast}};
// wyx's top super waits for a blow, gathering the blast it answers with.
constexpr TMoveLookEntry kWyx[] = {{wyxTopSuper, TMoveLook::Charge}};

struct TFighterLooks {
    int32_t Character;
    std::span<const TMoveLookEntry> Looks;
};
constexpr TFighterLooks kLooks[] = {
    {kUqaId, kUqa}, {kFenwynId, kFenwyn}, {kObelId, kObel}, {kQorId, kQor}, {kWyxId, kWyx}};

}  // namespace

TNamedMove ReadMoveName(std::string_view name) {
    constexpr std::string_view kKicks[] = {"kick", "kicks", "sweep", "LK", "HK"};
    constexpr std::string_view kPunches[] = {"punch", "punches", "jab", "uppercut", "LP", "HP"};
    auto any = [](std::string_view word, std::span<const std::string_view> words) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    TNamedMove m;
    bool kick = false;
    bool punch = false;
    size_t at = 0;
    while (at < name.size()) {
        const size_t end = std::min(name.find_first_of(" ,-", at), name.size());
        const std::string_view word = name.substr(at, end - at);
        kick = kick || any(word, kKicks);
        punch = punch || any(word, kPunches);
        m.Rising = m.Rising || word == "rising" || word == "rise" || word == "uppercut";
        m.Dive = m.Dive || word == "dive" || word == "diving";
        m.Sweep = m.Sweep || word == "sweep";
        at = end + 1;
    }
    if (kick != punch) m.Limb = kick ? TMoveLook::Kick : TMoveLook::Punch;
    return m;
}

std::span<const TMoveLookEntry> MoveLooks(int32_t character) {
    for (const TFighterLooks& f : kLooks) {
        if (f.Character == character) return f.Looks;
    }
    return {};
}

}  // namespace assetkit
