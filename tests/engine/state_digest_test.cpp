// The state digest: every changing value moves it and the part it belongs to; clock, pacing, frame-rate
// meter, drawing decision, settings and padding never do; values count by value, not by their bytes.
#include "engine/state_digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/ko_freezes.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"

namespace {

using TPart = uint64_t TStateDigestParts::*;

struct TPartName {
    TPart Part;
    const char* Name;
};
const TPartName kParts[] = {
    {&TStateDigestParts::Records, "records"}, {&TStateDigestParts::Objects, "objects"},
    {&TStateDigestParts::Effects, "effects"}, {&TStateDigestParts::View, "view"},
    {&TStateDigestParts::Round, "round"},     {&TStateDigestParts::Palettes, "palettes"},
};

// A mid-fight state: fighters apart, objects and effects live, palettes coloured, the display palette
// attached. Written only through fields, so two builds of it differ in nothing that counts.
void BuildFightState() {
    // Each build assigns a newly created display palette handle to DDPalette, and the last step of
    // this function fills it from WorkingPalette, so the display palette case always has a filled
    // palette to change.
    DDPalette = plat::CreatePalette();
    // Only slots 0 and 1 get fight values; slot 3 keeps whatever the reset left, which the
    // idle-slot cases then change.
    for (int32_t slot = 0; slot < 2; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        // Slot 0 stands at X 26000 with life 900 and action 1, slot 1 at X 38000 with life 899 and
        // action 2, so the two records hold different values.
        r.X = 26000 + 12000 * slot;
        r.Y = 20400;
        r.Life = 900 - slot;
        r.Action = 1 + slot;
        r.FallAccel = 0.75;
        r.GravityGrowth = 1.25;
        // History entry i holds i for slot 0 and 2*i for slot 1, so entry 179 holds 179 and 358.
        for (int32_t i = 0; i < kInputHistoryLength; ++i) r.InputHistory[i] = i * (slot + 1);
        // Object 3 is live for both fighters; every other object slot keeps what the reset left,
        // and the free-slot tests treat a zero live flag as free.
        r.Objects[3].Live = 1;
        r.Objects[3].Kind = 7;
        r.Objects[3].X = 30000;
        r.Objects[3].Gravity = 0.5;
    }
    // A pointer from one record into another; the push reference cases re-aim such pointers and
    // expect the records part to move.
    FighterRecords[1].PushVelocityRef = &FighterRecords[0].VelocityX;
    // Braced values fill TEffectSlot members in declaration order, giving effect slot 2 a known
    // state for the effect age case.
    EffectSlots[2] = TEffectSlot{100, 120, 3, 4, 0, 0, 1, 0};
    CameraX = 16000;
    CameraY = -1200;
    RoundTime = 4321;
    // A fixed seed, so the RandInt call in one case advances RandSeed from the same value each
    // time.
    RandSeed = 0x12345678u;
    InputFlags[3] = 1;
    // Master entry i is {i, 255-i, 7, 4} and the reference copies it, so entry 200 is {200, 55, 7,
    // 4}; working entry i is {7, i, i, 4}.
    for (int32_t i = 0; i < kPaletteSize; ++i) {
        const auto c = static_cast<uint8_t>(i);
        MasterPalette[i] = {c, static_cast<uint8_t>(255 - i), 7, 4};
        ReferencePalette[i] = MasterPalette[i];
        WorkingPalette[i] = {7, c, c, 4};
    }
    // Copies all kPaletteSize working entries into the display palette from index 0, so both start
    // out equal.
    plat::SetEntries(DDPalette, 0, kPaletteSize, WorkingPalette);
}

// One named change and the single part expected to move; the tests that expect no movement pass
// nullptr and never read Part.
struct TChangeCase {
    const char* Name;
    std::function<void()> Change;
    TPart Part;
};

// Each case starts from a reset and a fresh build, so no case sees another's change and each
// before snapshot is the same.
TEST(StateDigest, EachChangingValueMovesTheDigestAndOnlyItsPart) {
    // Only the cases' before snapshots are compared; each case rebuilds this state after a reset
    // anyway.
    BuildFightState();
    const TChangeCase cases[] = {
        {"record X", [] { FighterRecords[0].X += 1; }, &TStateDigestParts::Records},
        {"record Life of slot 1", [] { FighterRecords[1].Life -= 1; }, &TStateDigestParts::Records},
        {"record flag byte", [] { FighterRecords[1].HurtOff = 1; }, &TStateDigestParts::Records},
        {"record double", [] { FighterRecords[0].FallAccel = 0.7500001; }, &TStateDigestParts::Records},
        {"record history entry", [] { FighterRecords[0].InputHistory[179] ^= 0x40; },
         &TStateDigestParts::Records},
        {"record cancel byte", [] { FighterRecords[0].CancelOnGuard[cgCount - 1] = 1; },
         &TStateDigestParts::Records},
        {"record trail", [] { FighterRecords[1].Trail[59].FacingRight = 1; }, &TStateDigestParts::Records},
        {"record own action use", [] { FighterRecords[0].OwnActionUses[actOwnCount - 1] = 2; },
         &TStateDigestParts::Records},
        {"record of an idle slot", [] { FighterRecords[3].Rage = 5; }, &TStateDigestParts::Records},
        {"push reference aimed at the other side",
         [] { FighterRecords[0].PushVelocityRef = &FighterRecords[1].VelocityX; },
         &TStateDigestParts::Records},
        {"push reference aimed at another field",
         [] { FighterRecords[1].PushStrengthRef = &FighterRecords[1].ReceivedPushStrength; },
         &TStateDigestParts::Records},
        {"object X", [] { FighterRecords[0].Objects[3].X -= 100; }, &TStateDigestParts::Objects},
        {"a free slot's live flag", [] { FighterRecords[1].Objects[63].Live = 1; },
         &TStateDigestParts::Objects},
        {"object gravity", [] { FighterRecords[0].Objects[3].Gravity = -0.5; }, &TStateDigestParts::Objects},
        {"object line point", [] { FighterRecords[1].Objects[3].LineTo[15].Y = 1; },
         &TStateDigestParts::Objects},
        {"object boxes", [] { FighterRecords[0].Objects[3].Boxes.PushBox.X2 = 3; },
         &TStateDigestParts::Objects},
        {"effect age", [] { EffectSlots[2].Age += 1; }, &TStateDigestParts::Effects},
        {"banner slot", [] { EffectSlots[kBannerEffectSlot].State = 0; }, &TStateDigestParts::Effects},
        {"CameraX", [] { CameraX += 1; }, &TStateDigestParts::View},
        {"CameraPixelY", [] { CameraPixelY = -12; }, &TStateDigestParts::View},
        {"ShakeX", [] { ShakeX = -1; }, &TStateDigestParts::View},
        {"FighterPixelPos", [] { FighterPixelPos[1].Y = 204; }, &TStateDigestParts::View},
        {"RoundTime", [] { RoundTime += 1; }, &TStateDigestParts::Round},
        {"RandSeed", [] { RandInt(10); }, &TStateDigestParts::Round},
        {"InputFlags", [] { InputFlags[15] = 1; }, &TStateDigestParts::Round},
        {"FighterHitStop", [] { FighterHitStop[1] = 12; }, &TStateDigestParts::Round},
        {"ObjectHitStop", [] { ObjectHitStop[0] = 8; }, &TStateDigestParts::Round},
        {"FighterHitPair", [] { FighterHitPair[0] = 1; }, &TStateDigestParts::Round},
        {"KoRegistered", [] { KoRegistered[1] = 1; }, &TStateDigestParts::Round},
        {"QuitRequest", [] { QuitRequest = 1; }, &TStateDigestParts::Round},
        {"RoundIntroLock", [] { RoundIntroLock = 1; }, &TStateDigestParts::Round},
        {"FrameCounter", [] { FrameCounter += 1; }, &TStateDigestParts::Round},
        {"GuardDisabled", [] { GuardDisabled = 1; }, &TStateDigestParts::Round},
        {"MasterPalette", [] { MasterPalette[200].green ^= 1; }, &TStateDigestParts::Palettes},
        {"ReferencePalette", [] { ReferencePalette[64].blue ^= 1; }, &TStateDigestParts::Palettes},
        {"WorkingPalette flags", [] { WorkingPalette[255].flags = 0; }, &TStateDigestParts::Palettes},
        {"display palette",
         [] {
             // Writes only display entry 255, leaving WorkingPalette[255] as built ({7, 255, 255,
             // 4}), so the display copy alone differs from the working palette.
             const plat::PaletteEntry e{1, 2, 3, 0};
             // Counts from index 255 for one entry, so no other display entry is touched.
             plat::SetEntries(DDPalette, 255, 1, &e);
         },
         &TStateDigestParts::Palettes},
        {"ScreenEffectFrame", [] { ScreenEffectFrame = 2; }, &TStateDigestParts::Palettes},
    };
    for (const TChangeCase& c : cases) {
        // Names the case in every failure reported inside this iteration.
        SCOPED_TRACE(c.Name);
        // Resetting before the rebuild clears the previous case's change, so it cannot add to or
        // hide this case's change.
        plat::ResetAllState();
        BuildFightState();
        const TStateDigestParts before = StateDigestParts();
        const uint64_t digestBefore = StateDigest();
        // The RandSeed case counts through RandInt's effect on RandSeed, not through a direct
        // write.
        c.Change();
        const TStateDigestParts after = StateDigestParts();
        // The combined digest must move as well, not just one part.
        EXPECT_NE(StateDigest(), digestBefore);
        // The case's own part must differ and each of the other five must stay equal.
        for (const TPartName& p : kParts) {
            if (p.Part == c.Part) {
                EXPECT_NE(after.*p.Part, before.*p.Part) << p.Name;
            } else {
                EXPECT_EQ(after.*p.Part, before.*p.Part) << p.Name;
            }
        }
    }
}

// These cases run one after another without a reset, so each change stays in place while the next
// is checked; the digest must keep its first value throughout.
TEST(StateDigest, ClockPacingMeterDrawingAndSettingsNeverCount) {
    BuildFightState();
    const TChangeCase cases[] = {
        {"DrawThisFrame", [] { DrawThisFrame ^= 1; }, nullptr},
        {"MeasuredFps", [] { MeasuredFps = 59; }, nullptr},
        {"FpsFrameCount", [] { FpsFrameCount += 7; }, nullptr},
        {"FpsSecondStart", [] { FpsSecondStart += 1000; }, nullptr},
        {"PaceSecondStart", [] { PaceSecondStart += 1000; }, nullptr},
        {"PaceFrameIndex", [] { PaceFrameIndex = 31; }, nullptr},
        {"frame skip setting", [] { Settings.FrameSkip = 2; }, nullptr},
        {"no-wait mode", [] { NoWaitMode = 1; }, nullptr},
        {"a loaded asset name", [] { SetShortString(FighterRecords[0].SpriteSheetName, "OTHER.GPC"); },
         nullptr},
        {"a sprite rectangle", [] { FighterRecords[1].SpriteRects[0][5].Right = 64; }, nullptr},
        {"a handler", [] { FighterRecords[0].ActionHandlers[0] = nullptr; }, nullptr},
    };
    // Taken once before any case, so every later digest is compared against the unchanged build.
    const uint64_t digest = StateDigest();
    for (const TChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change();
        EXPECT_EQ(StateDigest(), digest);
    }
}

// A free object slot holds what its last life left: only its live flag counts, whatever the rest holds.
TEST(StateDigest, AFreeObjectSlotCountsByItsLiveFlagOnly) {
    // Slots 0 and 1 have only object 3 live; every other object slot is a free slot that this test
    // fills.
    BuildFightState();
    const uint64_t digest = StateDigest();
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            TFighterObject& o = FighterRecords[slot].Objects[k];
            // Live objects are skipped, so the filling below touches free slots only.
            if (o.Live != 0) continue;
            unsigned char bytes[sizeof(TFighterObject)];
            // Each free slot gets its own fill byte 0x5A + k, so slot 10 holds 0x64 in every byte.
            std::memset(bytes, 0x5A + k, sizeof(bytes));
            // Writing through void* overwrites every byte of the object, padding included.
            std::memcpy(static_cast<void*>(&o), bytes, sizeof(bytes));
            // Restores the zero live flag so the slot stays free while its other bytes hold the
            // fill pattern.
            o.Live = 0;
        }
    }
    // The digest must equal the one taken before the fill.
    EXPECT_EQ(StateDigest(), digest);
}

// A recorded fight and its playback are one fight: the replay buffer, which only the recorder and the
// player move, never counts.
TEST(StateDigest, TheReplayBufferNeverCounts) {
    // Like the clock cases, these changes build up without a reset, and the digest is checked
    // after each one.
    BuildFightState();
    const TChangeCase cases[] = {
        {"position", [] { Replay.Position += 1; }, nullptr},
        {"frame count", [] { Replay.FrameCount = 600; }, nullptr},
        {"mode", [] { Replay.Mode = rmPlay; }, nullptr},
        {"a word", [] { Replay.Inputs[0] = 0x0101; }, nullptr},
        {"the recording's switches", [] { Replay.TrainingModeSaved = 1; }, nullptr},
    };
    const uint64_t digest = StateDigest();
    for (const TChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change();
        EXPECT_EQ(StateDigest(), digest);
    }
}

// Load-time content must move LoadDigest yet leave StateDigest unchanged; each case resets and
// rebuilds so only its own change is measured.
TEST(StateDigest, LoadTimeDataCountsInTheLoadDigestOnly) {
    BuildFightState();
    const TChangeCase cases[] = {
        {"asset name", [] { SetShortString(FighterRecords[0].SpriteSheetName, "OTHER.GPC"); }, nullptr},
        {"quote line", [] { SetShortString(*VictoryQuoteCell(FighterRecords[1], 31, 2), "…"); }, nullptr},
        {"sprite rectangle", [] { FighterRecords[1].SpriteRects[1][511].FootHeight = 3; }, nullptr},
        {"cell boxes", [] { FighterRecords[0].CellBoxes[0][1023].LandingCell = 4; }, nullptr},
        {"anchor", [] { FighterRecords[0].CellAnchors[7].Y = -2; }, nullptr},
        {"common cell", [] { FighterRecords[1].CommonCells.Entries[85] = 12; }, nullptr},
        {"colour variant", [] { FighterRecords[0].ColorVariants[16][16].Flags = 1; }, nullptr},
        {"object limit", [] { FighterRecords[0].ObjectKindLimits[127] = 3; }, nullptr},
        // A handler counts by which entries share a routine: one entry moved to another entry's routine.
        {"action handler",
         [] { FighterRecords[1].ActionHandlers[5] = FighterRecords[1].ActionHandlers[2000]; }, nullptr},
        {"controller slot", [] { FighterRecords[0].GroundReader = nullptr; }, nullptr},
    };
    for (const TChangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        plat::ResetAllState();
        BuildFightState();
        // Both digests are taken from the same freshly built state before the change.
        const uint64_t load = LoadDigest();
        const uint64_t state = StateDigest();
        c.Change();
        EXPECT_NE(LoadDigest(), load);
        EXPECT_EQ(StateDigest(), state);
    }
}

// A reset between two builds must give equal parts, an equal load digest and a combined digest
// equal to StateDigest.
TEST(StateDigest, TwoBuildsOfOneStateGiveOneDigest) {
    BuildFightState();
    const TStateDigestParts first = StateDigestParts();
    const uint64_t firstLoad = LoadDigest();
    plat::ResetAllState();
    // Stale text past a name's length and other garbage that the state does not own.
    std::memset(FighterRecords[0].SpriteSheetName.Bytes, 'x', kShortStringCapacity);
    BuildFightState();
    // On failure both sets of parts are printed, one per line, so the part that differs can be
    // found.
    EXPECT_EQ(StateDigestParts(), first) << DescribeStateDigestParts(StateDigestParts()) << "\n"
                                         << DescribeStateDigestParts(first);
    EXPECT_EQ(LoadDigest(), firstLoad);
    // The first build's parts, combined, must equal StateDigest of the second build, which ties
    // StateDigest to its parts.
    EXPECT_EQ(CombineStateDigestParts(first), StateDigest());
}

// Rounds n up to a multiple of align, e.g. AlignUp(13, 8) is 16 and AlignUp(16, 8) stays 16; align
// must be nonzero.
size_t AlignUp(size_t n, size_t align) { return (n + align - 1) / align * align; }

// Takes its list by value and returns a sorted copy, so the caller's order is left alone.
std::vector<TDigestField> ByOffset(std::vector<TDigestField> fields) {
    std::sort(fields.begin(), fields.end(),
              [](const TDigestField& a, const TDigestField& b) { return a.Offset < b.Offset; });
    return fields;
}

// Each listed field sits at the first place its alignment allows after the field before, and the struct
// ends at the last one's end rounded to the struct's alignment: so a field the lists leave out shows up
// as a gap that no alignment explains.
template <class T>
void ExpectFieldsTile(const std::vector<TDigestField>& listed) {
    // The byte just past the previous field; 0 before the first field.
    size_t end = 0;
    for (const TDigestField& f : ByOffset(listed)) {
        // A field may only start after the alignment gap the previous field leaves; a larger gap
        // means an unlisted field.
        EXPECT_EQ(f.Offset, AlignUp(end, f.Align)) << f.Name;
        end = f.Offset + f.Size;
    }
    // The struct must end at the last field's end rounded up to the struct's alignment, so
    // trailing fields cannot be left out either.
    EXPECT_EQ(AlignUp(end, alignof(T)), sizeof(T));
}

TEST(StateDigest, FieldListsLeaveOutNothingButPadding) {
    ExpectFieldsTile<TFighterRecord>(RecordDigestFields());
    ExpectFieldsTile<TFighterObject>(ObjectDigestFields());
}

// Padding inside an element of a listed array: only the trail entry has some (after FacingRight).
bool IsElementPadding(const TDigestField& f, size_t byte) {
    // The byte just past FacingRight inside one trail entry; any byte from there to the entry's
    // end is padding.
    constexpr size_t kTrailEnd = offsetof(TTrailEntry, FacingRight) + sizeof(TTrailEntry::FacingRight);
    // Reduces the byte index to its position within one trail element, so this holds for each of
    // the array's entries.
    return std::string_view(f.Name) == "Trail" && byte % sizeof(TTrailEntry) >= kTrailEnd;
}

// The bytes of T no listed field covers, and the padding inside listed array elements.
std::vector<size_t> PaddingOffsets(const std::vector<TDigestField>& fields, size_t size) {
    // One flag per byte of the struct; bytes no field covers stay false and count as padding.
    std::vector<bool> covered(size, false);
    for (const TDigestField& f : fields) {
        // Offsets come from the field list, so Offset + Size must stay within the struct's size.
        for (size_t i = 0; i < f.Size; ++i) covered[f.Offset + i] = !IsElementPadding(f, i);
    }
    std::vector<size_t> padding;
    for (size_t i = 0; i < size; ++i) {
        if (!covered[i]) padding.push_back(i);
    }
    return padding;
}

// Padding bytes are written with fixed patterns; neither digest may move.
TEST(StateDigest, PaddingBytesNeverCount) {
    BuildFightState();
    const std::vector<size_t> recordPadding = PaddingOffsets(RecordDigestFields(), sizeof(TFighterRecord));
    const std::vector<size_t> objectPadding = PaddingOffsets(ObjectDigestFields(), sizeof(TFighterObject));
    // Both structs do have padding, so the pokes below test something.
    ASSERT_FALSE(recordPadding.empty());
    ASSERT_FALSE(objectPadding.empty());
    const uint64_t digest = StateDigest();
    const uint64_t load = LoadDigest();
    // Record padding is written in place, byte by byte, with 0xA5.
    for (TFighterRecord& r : FighterRecords) {
        auto* bytes = reinterpret_cast<unsigned char*>(&r);
        for (size_t i : recordPadding) std::memset(bytes + i, 0xA5, 1);
        for (TFighterObject& o : r.Objects) {
            // Object padding is written into a copy, and the copy's bytes then go back with
            // memcpy, which writes every byte, padding included.
            TFighterObject copy = o;
            auto* copyBytes = reinterpret_cast<unsigned char*>(&copy);
            for (size_t i : objectPadding) std::memset(copyBytes + i, 0x5A, 1);
            std::memcpy(static_cast<void*>(&o), &copy, sizeof(copy));
        }
    }
    // Both digests must still equal the ones taken before any padding was written.
    EXPECT_EQ(StateDigest(), digest);
    EXPECT_EQ(LoadDigest(), load);
}

// Flips every byte of every changing field of one record and two objects in turn: each flip moves its own
// part and only that; the first byte of each load-time field moves the load digest and not the state.
TEST(StateDigest, EveryByteOfAFieldCountsWhereItBelongs) {
    BuildFightState();
    struct TTarget {
        const char* Name;
        unsigned char* Base;
        std::vector<TDigestField> Fields;
        TPart Part;
    };
    // Makes the last object slot of fighter 1 live, so its fields count in full instead of by the
    // live flag alone.
    FighterRecords[1].Objects[63].Live = 1;
    // One live record, one reset-only record and two live objects, each with its field list and
    // the part its bytes belong to.
    const TTarget targets[] = {
        {"record 1", reinterpret_cast<unsigned char*>(&FighterRecords[1]), RecordDigestFields(),
         &TStateDigestParts::Records},
        {"record 3, only ever cleared", reinterpret_cast<unsigned char*>(&FighterRecords[3]),
         RecordDigestFields(), &TStateDigestParts::Records},
        {"object 0/3", reinterpret_cast<unsigned char*>(&FighterRecords[0].Objects[3]), ObjectDigestFields(),
         &TStateDigestParts::Objects},
        {"object 1/63", reinterpret_cast<unsigned char*>(&FighterRecords[1].Objects[63]),
         ObjectDigestFields(), &TStateDigestParts::Objects},
    };
    const TStateDigestParts parts = StateDigestParts();
    const uint64_t load = LoadDigest();
    // Counts the bytes actually flipped, so an empty or skipped field list shows up at the end.
    int32_t flips = 0;
    for (const TTarget& t : targets) {
        for (const TDigestField& f : t.Fields) {
            // Each byte of a changing field is flipped, except the padding inside trail elements.
            if (f.Kind == TDigestFieldKind::Frame) {
                for (size_t i = 0; i < f.Size; ++i) {
                    if (IsElementPadding(f, i)) continue;
                    unsigned char& b = t.Base[f.Offset + i];
                    // Flips all bits, snapshots, then flips back at once, so every byte is tested
                    // against the original state.
                    b ^= 0xFF;
                    const TStateDigestParts flipped = StateDigestParts();
                    b ^= 0xFF;
                    ++flips;
                    // The target's part must differ; the loop below also demands every other part
                    // be equal.
                    bool onlyItsPart = flipped.*t.Part != parts.*t.Part;
                    for (const TPartName& p : kParts) {
                        if (p.Part != t.Part) onlyItsPart = onlyItsPart && flipped.*p.Part == parts.*p.Part;
                    }
                    if (!onlyItsPart) {
                        ADD_FAILURE() << t.Name << " " << f.Name << " byte " << i;
                        // Stops at the first failing byte of a field so one bad field reports
                        // once, then moves on to the next field.
                        break;
                    }
                }
            } else if (f.Kind == TDigestFieldKind::Load) {
                // For load-time fields only the first byte is flipped, and it is restored after
                // both checks.
                unsigned char& b = t.Base[f.Offset];
                b ^= 0xFF;
                EXPECT_NE(LoadDigest(), load) << t.Name << " " << f.Name;
                EXPECT_EQ(StateDigestParts(), parts) << t.Name << " " << f.Name;
                b ^= 0xFF;
            }
        }
    }
    // More than 1000 flips shows the field lists were walked and not skipped.
    EXPECT_GT(flips, 1000);
    // All flips were undone, so both digests must be back at their starting values.
    EXPECT_EQ(StateDigestParts(), parts);
    EXPECT_EQ(LoadDigest(), load);
}

TEST(StateDigest, RealsCountByValue) {
    BuildFightState();
    // Same value, different padding bytes of the 16-byte long double.
    long double a = 1.0L / 3.0L;
    long double b;
    std::memcpy(&b, &a, sizeof(a));
    auto* tail = reinterpret_cast<unsigned char*>(&b);
    // Inverts bytes 10 onward; the test takes the value to sit in the first 10 bytes, as in the
    // x87 80-bit format, so only unused bytes change.
    for (size_t i = 10; i < sizeof(b); ++i) tail[i] = static_cast<unsigned char>(~tail[i]);
    TDigest da;
    TDigest db;
    da.Real(a);
    db.Real(b);
    // Same value, so the digests must match even though the raw bytes differ.
    EXPECT_EQ(da.Value(), db.Value());

    // A last-bit change of the value does count.
    TDigest dc;
    // The next representable value above one third differs from a only in the lowest bit of its
    // significand.
    dc.Real(std::nextafter(a, 1.0L));
    EXPECT_NE(dc.Value(), da.Value());
}

// The digest is compared across machines and builds, so the mixing itself is pinned.
TEST(StateDigest, MixingIsFixed) {
    // Each digest below starts empty; the build only sets global state the way the other tests do.
    BuildFightState();
    TDigest empty;
    TDigest words;
    words.Word(1);
    words.Int(-1);
    words.Half(7);
    // A full 32-bit value passes through Half, so any narrowing or sign handling there is pinned
    // too.
    words.Half(0xFFFFFFFFu);
    words.Half(3);
    TDigest reals;
    reals.Real(0.5);
    // One double and one long double, both through Real.
    reals.Real(1.5L);
    TDigest text;
    // Five bytes of text, passed with their length.
    text.Bytes("torve", 5);
    // An empty digest already has a fixed value; any change to the start value or the mixing
    // changes these four constants.
    EXPECT_EQ(empty.Value(), 17750970998567111713u);
    EXPECT_EQ(words.Value(), 12545917490128182146u);
    EXPECT_EQ(reals.Value(), 2261566777539057725u);
    EXPECT_EQ(text.Value(), 279896783189829730u);
}

}  // namespace
