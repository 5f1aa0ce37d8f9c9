#include "render/lock_desc.h"

#include <cstdio>

#include "platform/display.h"
#include "platform/reset.h"

TLockDesc LockDesc;
int32_t LockDescRefusals = 0;

namespace {

void ResetLockDesc() {
    LockDesc = TLockDesc{};
    LockDescRefusals = 0;
}
TORVE_REGISTER_RESET(ResetLockDesc);

}  // namespace

bool LockIntoDesc(plat::Surface Surface) {
    if (LockDesc.Held) {
        // A nested lock would hand the inner routine the outer one's pixels, then drop the outer lock
        // when the inner one ends; refuse it so only the nested drawing is lost.
        if (LockDescRefusals++ == 0)
            std::fprintf(stderr, "A second surface lock was refused while one was held.\n");
        return false;
    }
    plat::LockedSurface locked;
    const bool ok = plat::Lock(Surface, &locked) && locked.pixels != nullptr;
    LockDesc.Surface = Surface;
    LockDesc.LockBits = ok ? locked.pixels : nullptr;
    LockDesc.LockPitch = ok ? locked.pitch : 0;
    LockDesc.Width = ok ? locked.width : 0;
    LockDesc.Height = ok ? locked.height : 0;
    LockDesc.Held = 1;
    return true;
}

void UnlockDesc() {
    if (!LockDesc.Held) return;
    plat::Unlock(LockDesc.Surface);
    LockDesc = TLockDesc{};
}
