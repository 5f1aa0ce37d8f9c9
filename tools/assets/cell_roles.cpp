#include "tools/assets/cell_roles.h"

namespace assetkit {

const TCellPictures& OwnCellPictures(const TFighterArt&) {
    static const TCellPictures kStanding{};
    return kStanding;
}

}  // namespace assetkit
