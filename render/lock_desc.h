#pragma once
// The one surface lock the line, circle and rectangle routines share. A routine locks its surface into
// it at its start, plots through LockBits and LockPitch, and unlocks at its end; nothing else may lock
// into it meanwhile.
#include <cstdint>

#include "platform/types.h"

struct TLockDesc {
    plat::Surface Surface;
    uint8_t* LockBits = nullptr;  // null while nothing is locked, or when the lock yielded no pixels
    int32_t LockPitch = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    uint8_t Held = 0;
};

extern TLockDesc LockDesc;
// Second locks refused because LockDesc was already held (a drawing routine that locks inside another).
extern int32_t LockDescRefusals;

// Locks Surface into LockDesc. True when the caller now holds LockDesc and must end it with UnlockDesc;
// a lock that yields no pixels is still held, with LockBits null, so every plot does nothing. False when
// LockDesc is already held: the holder keeps it and the refusal is counted.
bool LockIntoDesc(plat::Surface Surface);
void UnlockDesc();
