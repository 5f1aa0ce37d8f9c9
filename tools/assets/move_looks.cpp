#include "tools/assets/move_looks.h"

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/obel/obel.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"

namespace assetkit {
namespace {

// uqa drops in from above at the round start, heels first.
constexpr TMoveLookEntry kUqa[] = {{actRoundIntro, TMoveLook::Kick}};
// fenwyn's and obel's power-ups gather power without striking.
constexpr TMoveLookEntry kFenwyn[] = {{fwnPowerUp, TMoveLook::Charge}};
constexpr TMoveLookEntry kObel[] = {{oblPowerUp, TMoveLook::Charge}};

struct TFighterLooks {
    int32_t Character;
    std::span<const TMoveLookEntry> Looks;
};
constexpr TFighterLooks kLooks[] = {{kUqaId, kUqa}, {kFenwynId, kFenwyn}, {kObelId, kObel}};

}  // namespace

std::span<const TMoveLookEntry> MoveLooks(int32_t character) {
    for (const TFighterLooks& f : kLooks) {
        if (f.Character == character) return f.Looks;
    }
    return {};
}

}  // namespace assetkit
