/*
 * Maps each manifest surface id to the game surface that sheet loads into, by one switch; the
 * fighter sheets map to player 1's surfaces.
 */
#include "tools/assets/sheet_surfaces.h"

#include "render/devices.h"

namespace assetkit {

plat::Surface SurfaceFor(TSurfaceId id) {
    switch (id) {
        case TSurfaceId::FighterSheet: return FighterSheetP1;
        case TSurfaceId::FighterEffSheet: return FighterEffSheetP1;
        case TSurfaceId::SystemSheet: return SystemSheet;
        case TSurfaceId::PortraitSheet: return PortraitSheet;
        case TSurfaceId::BackgroundSheet: return BackgroundSheet;
        case TSurfaceId::GoSheet: return GoSheet;
        case TSurfaceId::ReadySheet: return ReadySheet;
        case TSurfaceId::IconSheet: return IconSheet;
        case TSurfaceId::CounterSheet: return CounterSheet;
        case TSurfaceId::CharaThumbSheet: return CharaThumbSheet;
        case TSurfaceId::SenzaiSheet: return SenzaiSheet;
        case TSurfaceId::AkebonoSheet: return AkebonoSheet;
        case TSurfaceId::Akebono2Sheet: return Akebono2Sheet;
        case TSurfaceId::None: break;
    }
    // TSurfaceId::None, and any value the switch does not list, ends here with a
    // default-constructed surface.
    return {};
}

}  // namespace assetkit
