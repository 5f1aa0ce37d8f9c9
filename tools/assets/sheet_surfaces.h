#pragma once
// The game surface a manifest sheet loads into (player 1's surface for fighter sheets).
#include "platform/types.h"
#include "tools/assets/manifest.h"

namespace assetkit {

plat::Surface SurfaceFor(TSurfaceId id);

}  // namespace assetkit
