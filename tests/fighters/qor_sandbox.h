#pragma once
// Qor in the sandbox: both sides qor (QorSandbox), or him on side 0 against thessa on side 1
// (QorVersusThessa); standing apart at the match start, one frame in.
#include <cstdint>

#include "fighters/qor/qor.h"
#include "framework/sound_banks.h"
#include "platform/sound.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/versus_thessa.h"

using QorSandbox = FighterSandboxOf<QorDef, SetupQor>;
using QorVersusThessa = VersusThessaOf<QorDef, SetupQor>;
// The specials' tests, over several files.
class QorSpecials : public QorVersusThessa {};

namespace qor_test {

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() { fighter_test::CallCurrent(QorDef()); }

// How often side 0's clip in the slot was started since the sound log was last cleared.
inline int32_t ClipPlays(int32_t clip) {
    const plat::SoundBuffer buffer = SoundBanks[1][clip];
    int32_t plays = 0;
    for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
        const plat::SoundCall& call = plat::SoundLogEntry(i);
        if (buffer && call.buffer == buffer && call.op == plat::SoundOp::Play) ++plays;
    }
    return plays;
}

}  // namespace qor_test
