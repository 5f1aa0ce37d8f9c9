#pragma once
// How two things a fight shows meet on the screen: each drawn by the game's own sprite drawing on an empty
// surface round a point of the stage (or a fighter's boxes filled in there), then whether the two share a
// pixel and how many empty pixels lie between their nearest pixels. Needs the display devices and the
// fighters loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/data_records.h"
#include "framework/record.h"
#include "render/devices.h"
#include "tools/reach/picture_masks.h"

namespace picture_meeting {

// One layer of a picture: a cell of a side's sheet with its anchor at a stage pixel.
struct TLayer {
    int32_t Slot = 0;
    int32_t Sheet = 0;
    int32_t Cell = 0;
    bool FacingRight = true;
    TPoint At{};
};
using TPicture = std::vector<TLayer>;

// A fighter's picture as the fight draws it: her back layer, then her front layer.
inline TPicture FighterPicture(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    const TPoint at{r.X / 100, r.Y / 100};
    const bool right = r.FacingRight != 0;
    return {TLayer{slot, r.BackCellSheet, r.BackCell, right, at},
            TLayer{slot, r.CellSheet, r.Cell, right, at}};
}

// One of a side's objects as the fight draws it.
inline TPicture ObjectPicture(int32_t slot, int32_t index) {
    const TFighterObject& o = FighterRecords[slot].Objects[index];
    return {TLayer{slot, o.Sheet, o.Cell, o.Facing != 0, TPoint{o.X / 100, o.Y / 100}}};
}

// What covers each pixel of a screen-sized view whose middle is the stage pixel Centre.
struct TMask : reach::TPictureMask {
    TPoint Centre{};

    int32_t Col(int32_t stageX) const { return stageX - Centre.X + kPictureWidth / 2; }
    int32_t Row(int32_t stageY) const { return stageY - Centre.Y + kPictureHeight / 2; }
};

inline TMask EmptyMask(TPoint centre) {
    TMask mask;
    mask.Centre = centre;
    return mask;
}

// The pixels a picture covers.
inline TMask PictureMask(const TPicture& picture, TPoint centre) {
    TMask mask = EmptyMask(centre);
    std::vector<reach::TMaskLayer> layers;
    for (const TLayer& l : picture) {
        layers.push_back({l.Slot, l.Sheet, l.Cell, l.FacingRight, mask.Col(l.At.X), mask.Row(l.At.Y)});
    }
    switch (reach::DrawMask(layers, mask)) {
        case reach::EMaskDrawing::Drawn: break;
        case reach::EMaskDrawing::NoSurface: ADD_FAILURE() << "no surface to draw on"; break;
        case reach::EMaskDrawing::NotLocked: ADD_FAILURE() << "the surface cannot be locked"; break;
    }
    return mask;
}

// The pixels a fighter's hurt boxes cover, as the hit test places them.
inline TMask HurtMask(int32_t slot, TPoint centre) {
    const TFighterRecord& r = FighterRecords[slot];
    TMask mask = EmptyMask(centre);
    for (const TBox& b : {r.CurrentBoxes.HurtBox1, r.CurrentBoxes.HurtBox2}) {
        for (int32_t row = std::max(0, mask.Row(r.Y / 100 + b.Y1));
             row < std::min(kPictureHeight, mask.Row(r.Y / 100 + b.Y2)); ++row) {
            for (int32_t col = std::max(0, mask.Col(r.X / 100 + b.X1));
                 col < std::min(kPictureWidth, mask.Col(r.X / 100 + b.X2)); ++col) {
                mask.Pixels[TMask::Index(col, row)] = 1;
            }
        }
    }
    return mask;
}

struct TMeeting : reach::TMaskMeeting {
    // Drawn into each other or against each other, with no empty pixel between.
    bool Touching() const { return Gap < 1.0; }
};

// How two masks of the same view meet, looked for as far as 16 pixels apart.
inline TMeeting Meet(const TMask& a, const TMask& b) {
    constexpr int32_t kLook = 16;
    return TMeeting{reach::MeetMasks(a, b, kLook)};
}

// How two pictures meet.
inline TMeeting Meet(const TPicture& a, const TPicture& b) {
    const TPoint centre = a.empty() ? TPoint{} : a.front().At;
    return Meet(PictureMask(a, centre), PictureMask(b, centre));
}

}  // namespace picture_meeting
