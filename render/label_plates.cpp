#include "render/label_plates.h"

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/wrap_math.h"
#include "platform/reset.h"

namespace {

constexpr TLabelPicture kLabelPictures[] = {
    {176, 1800, 40, 16}, {176, 1816, 48, 8}, {176, 1824, 48, 8},  {176, 1832, 40, 8},
    {224, 1800, 32, 16}, {224, 1816, 32, 8}, {224, 1824, 40, 16},
};
constexpr int32_t kLabelVariants = static_cast<int32_t>(sizeof(kLabelPictures) / sizeof(kLabelPictures[0]));

// Space left between two stacked plates, pixels.
constexpr int32_t kStackGap = 1;

// What the last placement made of one slot.
struct TPlate {
    uint8_t Seen = 0;  // a live label when placed
    uint8_t Shown = 0;
    int32_t Age = 0, X = 0, Y = 0, Variant = 0;  // the slot as it stood
    int32_t Left = 0, Top = 0;
};

TPlate Plates[kEffectSlots];

void ResetLabelPlates() {
    for (TPlate& p : Plates) p = TPlate{};
}
TORVE_REGISTER_RESET(ResetLabelPlates);

bool IsLabel(const TEffectSlot& e) {
    return e.State == 0 && e.Kind == fxLabel && LabelPicture(e.Variant) != nullptr;
}

// The plate where the label would be drawn alone, in world pixels.
int32_t OwnLeft(const TEffectSlot& e) { return WrapSub32(e.X, LabelPicture(e.Variant)->Width / 2); }
int32_t OwnTop(const TEffectSlot& e) {
    return WrapSub32(WrapSub32(e.Y, LabelPicture(e.Variant)->Height / 2), e.Age / 4);
}

// The plate's top in quarter pixels, rising exactly a quarter a frame: two labels keep this distance
// while both live, where their drawn tops (a pixel every four frames) may differ by one from frame to frame.
int64_t QuarterTop(const TEffectSlot& e) {
    return 4 * (static_cast<int64_t>(e.Y) - LabelPicture(e.Variant)->Height / 2) - e.Age;
}

// Slot a's label was spawned after slot b's (the same frame: the later spawn took the higher slot).
bool Younger(int32_t a, int32_t b) {
    const int32_t ageA = EffectSlots[a].Age;
    const int32_t ageB = EffectSlots[b].Age;
    return ageA < ageB || (ageA == ageB && a > b);
}

bool Across(int32_t a, int32_t b) {
    const int64_t leftA =
        static_cast<int64_t>(EffectSlots[a].X) - LabelPicture(EffectSlots[a].Variant)->Width / 2;
    const int64_t leftB =
        static_cast<int64_t>(EffectSlots[b].X) - LabelPicture(EffectSlots[b].Variant)->Width / 2;
    return leftA < leftB + LabelPicture(EffectSlots[b].Variant)->Width &&
           leftB < leftA + LabelPicture(EffectSlots[a].Variant)->Width;
}

// Two plates' rows overlap, their tops in quarter pixels.
bool Rows(int64_t topA, int32_t a, int64_t topB, int32_t b) {
    return topA < topB + 4 * LabelPicture(EffectSlots[b].Variant)->Height &&
           topB < topA + 4 * LabelPicture(EffectSlots[a].Variant)->Height;
}

}  // namespace

const TLabelPicture* LabelPicture(int32_t Variant) {
    if (Variant < 0 || Variant >= kLabelVariants) return nullptr;
    return &kLabelPictures[Variant];
}

void PlaceLabels() {
    int32_t live[kEffectSlots];
    int64_t quarter[kEffectSlots];
    int32_t n = 0;
    for (int32_t s = 0; s < kEffectSlots; ++s) {
        const TEffectSlot& e = EffectSlots[s];
        TPlate& p = Plates[s];
        p = TPlate{};
        if (!IsLabel(e)) continue;
        p.Seen = 1;
        p.Age = e.Age;
        p.X = e.X;
        p.Y = e.Y;
        p.Variant = e.Variant;
        quarter[s] = QuarterTop(e);
        live[n++] = s;
    }
    // One plate of a kind where they meet: the newest.
    int32_t shown[kEffectSlots];
    int32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t s = live[i];
        bool covered = false;
        for (int32_t j = 0; j < n && !covered; ++j) {
            const int32_t t = live[j];
            covered = t != s && EffectSlots[t].Variant == EffectSlots[s].Variant && Younger(t, s) &&
                      Across(s, t) && Rows(quarter[s], s, quarter[t], t);
        }
        if (!covered) shown[count++] = s;
    }
    // Oldest first: each keeps its place unless it meets a plate placed before it, then goes just above.
    for (int32_t i = 1; i < count; ++i) {
        const int32_t s = shown[i];
        int32_t j = i;
        for (; j > 0 && Younger(shown[j - 1], s); --j) shown[j] = shown[j - 1];
        shown[j] = s;
    }
    int64_t placed[kEffectSlots];
    for (int32_t i = 0; i < count; ++i) {
        const int32_t s = shown[i];
        const TEffectSlot& e = EffectSlots[s];
        const int32_t height = LabelPicture(e.Variant)->Height;
        int64_t top = quarter[s];
        int32_t under = -1;
        // Each move goes above a plate it met and never meets that one again: at most i moves.
        for (int32_t k = 0; k < i; ++k) {
            const int32_t t = shown[k];
            if (!Across(s, t) || !Rows(top, s, placed[t], t)) continue;
            top = placed[t] - 4 * static_cast<int64_t>(height + kStackGap);
            under = t;
            k = -1;
        }
        placed[s] = top;
        TPlate& p = Plates[s];
        p.Shown = 1;
        p.Left = OwnLeft(e);
        p.Top = under < 0 ? OwnTop(e) : WrapSub32(Plates[under].Top, height + kStackGap);
    }
}

bool LabelPlace(int32_t Slot, int32_t* Left, int32_t* Top) {
    if (Slot < 0 || Slot >= kEffectSlots) return false;
    const TEffectSlot& e = EffectSlots[Slot];
    if (LabelPicture(e.Variant) == nullptr) return false;
    const TPlate& p = Plates[Slot];
    const bool same = p.Seen != 0 && p.Age == e.Age && p.X == e.X && p.Y == e.Y && p.Variant == e.Variant;
    if (!same) {
        *Left = OwnLeft(e);
        *Top = OwnTop(e);
        return true;
    }
    if (p.Shown == 0) return false;
    *Left = p.Left;
    *Top = p.Top;
    return true;
}
