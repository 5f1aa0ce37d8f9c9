// Fighter sounds, panned by where they happen on screen.
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wrap_math.h"

void PlaySoundAt(int32_t fighterSlot, int32_t sound, int32_t x) {
    PlaySoundSlot(WrapAdd32(fighterSlot, 1), sound, SoundPanAt(x, CameraX));
}
