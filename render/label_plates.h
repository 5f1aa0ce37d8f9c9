#pragma once
// Where the rising text labels of the effect slots (FIRST HIT, BACK HIT, STAMINA BREAK, GUARD CRUSH) are
// drawn. Each label rises from the point it was spawned at; but a move that hits many times spawns one
// per hit, and one contact can spawn two at once, all on nearly the same spot, and opaque plates drawn
// over one another cannot be read. So, on a drawn frame, before a pass runs the slots, the labels are
// placed once:
// - a label whose plate meets the plate of a younger label of its own kind is not drawn: the newest shows;
// - where plates of different kinds meet, the older keeps its place and the younger is drawn just above
//   it, one pixel apart.
// Whether two plates meet is decided on their exact rise (a quarter pixel a frame), so the choice holds
// from frame to frame while the same labels live. A single label is drawn exactly where it always was.
#include <cstdint>

struct TLabelPicture {
    int32_t Left, Top, Width, Height;  // on SystemSheet
};

// The picture of label Variant 0..6; nullptr for any other variant (nothing is drawn).
const TLabelPicture* LabelPicture(int32_t Variant);

// Places every live label from the slots as they stand now.
void PlaceLabels();

// Where slot Slot's label is drawn this frame: the top-left corner of its plate in world pixels (the
// camera not yet taken off); false when it is not drawn. A label the last placement did not see as it
// stands now (a slot changed since, or no placement ran) is drawn at its own place.
bool LabelPlace(int32_t Slot, int32_t* Left, int32_t* Top);
