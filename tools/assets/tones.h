#pragma once
// Our tones: every clip the game plays, synthesised. Canonical PCM WAV (22,050 Hz, 16-bit mono) whose
// data opens with 24 bytes of silence, since every clip is played from byte 24 of its data.
#include <cstdint>
#include <vector>

#include "tools/assets/manifest.h"

namespace assetkit {

inline constexpr int32_t kToneRate = 22050;
inline constexpr int32_t kLeadInBytes = 24;

// variant picks among the clips of a family (HIT00..HIT04, a fighter's voices); voiceHz is the
// fighter's voice pitch for voices and its own jump.
std::vector<uint8_t> ToneFile(TTone tone, int32_t variant, int32_t voiceHz);

}  // namespace assetkit
