#pragma once
// A 64-bit digest of the game state after a frame, to compare runs frame by frame (frame skip against
// none, a replay against its recording, two builds against each other).
//
// What counts: the fields of the two fighting records that change during a fight, their live objects (a
// free slot counts by its live flag alone: what it still holds is stale and never read), a check word over
// the two records that are only ever cleared, the effect slots, the view (camera, shake, pixel positions),
// the round globals with the hit-stop requests, InputFlags and RandSeed, and the palettes (MasterPalette,
// ReferencePalette, WorkingPalette, the display palette and the running palette effect). What never
// counts: addresses (a push reference counts as the slot and byte offset it aims at), padding bytes, the
// clock and the pacing, the frame-rate meter, DrawThisFrame, the settings, sound buffers and their
// positions. The records' and objects' fields are read as whole 8-byte words with a mask that leaves the
// padding out (a double by its 8 bytes); other values are fed by value: integers widened, a long double by
// its 10 significant bytes.
//
// The records' load-time data (sprite, box and anchor tables, common cells, handler tables, object
// limits, asset names, colour variants, quotes) is large and changes only when a fighter loads, so it is
// not in StateDigest: LoadDigest covers it, and a caller that wants one number combines the two.
//
// The field lists live in state_digest.cpp, one per struct: a new field joins by one line there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Accumulates a digest value by value. Values of up to 32 bits are packed two to a word; words go round
// four lanes so the multiplications overlap. Each step is a bijection of its lane for a fixed input and
// of the input for a fixed lane, so changing any one fed value always changes the result.
class TDigest {
public:
    void Word(uint64_t v) {
        FlushHalf();
        Mix(v);
    }
    void Half(uint32_t v) {
        if (halfPending_) {
            halfPending_ = false;
            Mix(half_ | static_cast<uint64_t>(v) << 32);
        } else {
            halfPending_ = true;
            half_ = v;
        }
    }
    void Int(int64_t v) { Word(static_cast<uint64_t>(v)); }
    void Real(double v);
    // The 80-bit value only: sign, exponent and 64-bit mantissa, never the 6 bytes of padding.
    void Real(long double v);
    // Bytes packed eight to a word, little-endian; the count is fed too.
    void Bytes(const void* data, size_t count);
    uint64_t Value() const;

private:
    static constexpr int kLanes = 4;
    void FlushHalf() {
        if (halfPending_) {
            halfPending_ = false;
            Mix(half_);
        }
    }
    void Mix(uint64_t v) {
        uint64_t& h = lanes_[next_];
        next_ = (next_ + 1) & (kLanes - 1);
        h ^= v;
        h *= 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
    }
    uint64_t lanes_[kLanes] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull, 0x6A09E667F3BCC908ull,
                               0xBB67AE8584CAA73Bull};
    uint64_t half_ = 0;
    bool halfPending_ = false;
    int next_ = 0;
};

// The digest split by what it covers, so a maintainer sees which part of two runs diverged first.
struct TStateDigestParts {
    uint64_t Records;   // the records' changing fields, objects excluded, push references by target
    uint64_t Objects;   // the live object slots of every record; a free one by its live flag
    uint64_t Effects;   // the 32 effect slots
    uint64_t View;      // camera, shake, distance, fighter pixel positions
    uint64_t Round;     // round globals, hit-stop requests, modes, InputFlags, RandSeed, FrameCounter
    uint64_t Palettes;  // master, reference, working and display palettes, the running palette effect
    bool operator==(const TStateDigestParts&) const = default;
};

TStateDigestParts StateDigestParts();
// The parts combined in the order above.
uint64_t StateDigest();
uint64_t CombineStateDigestParts(const TStateDigestParts& parts);
// The records' load-time data. Handlers count by which table entries share a routine (entries numbered
// by first appearance across the four records), not by address.
uint64_t LoadDigest();
// "records 0123456789abcdef objects ... palettes ..." for logs and failure messages.
std::string DescribeStateDigestParts(const TStateDigestParts& parts);

// The field lists behind the digests, for checks and field-level comparisons: every field of the record
// (and of the object slot) with its place, and which digest reads it. Bytes no field covers are padding.
enum class TDigestFieldKind : uint8_t {
    Frame,    // StateDigest, records or objects part
    Load,     // LoadDigest
    Handler,  // LoadDigest, by which entries share a routine
    Objects,  // the record's object slots, listed by ObjectDigestFields
};
struct TDigestField {
    const char* Name;
    size_t Offset;
    size_t Size;
    size_t Align;
    TDigestFieldKind Kind;
};
std::vector<TDigestField> RecordDigestFields();
std::vector<TDigestField> ObjectDigestFields();
