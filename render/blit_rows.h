#pragma once
// Inner loops of the blitters, one per kind of write, each for plain and mirrored source rows. A
// mirrored row is read leftward from s (s[0], s[-1], ...). The keyed and solid loops work on 16, 8 and 4
// pixels at a time (plain keyed rows on 32 first); the table loops look up every pixel, or skip groups of 16
// transparent ones where the table leaves such pixels as they are.
#include <cstdint>
#include <cstring>

#include "render/vector_types.h"

namespace blit_rows {

using pixel_vectors::TBytes16;
using pixel_vectors::TBytes32;
using pixel_vectors::TBytes4;
using pixel_vectors::TBytes8;
using pixel_vectors::TDwords4;
using pixel_vectors::TWords4;
using pixel_vectors::TWords8;

// The four lanes in reverse order: __builtin_shufflevector where the compiler has it (clang, gcc 12 on),
// gcc's older __builtin_shuffle elsewhere. Both compile to one pshufd.
#if defined(__has_builtin)
#if __has_builtin(__builtin_shufflevector)
#define TORVE_HAS_SHUFFLEVECTOR 1
#endif
#endif
template <typename V>
inline V ReversedLanes(V v) {
    static_assert(sizeof v / sizeof v[0] == 4);
#ifdef TORVE_HAS_SHUFFLEVECTOR
    return __builtin_shufflevector(v, v, 3, 2, 1, 0);
#else
    return __builtin_shuffle(v, V{3, 2, 1, 0});
#endif
}

// Byte order reversed with plain SSE2 steps (a byte shuffle would need SSSE3): the dwords, then the
// words inside each dword, then the bytes inside each word.
inline TBytes16 Reversed(TBytes16 v) {
    TDwords4 q = ReversedLanes(reinterpret_cast<TDwords4>(v));
    q = (q << 16) | (q >> 16);
    TWords8 w = reinterpret_cast<TWords8>(q);
    w = (w << 8) | (w >> 8);
    return reinterpret_cast<TBytes16>(w);
}
inline TBytes8 Reversed(TBytes8 v) {
    TWords4 w = reinterpret_cast<TWords4>(v);
    w = (w << 8) | (w >> 8);
    return reinterpret_cast<TBytes8>(ReversedLanes(w));
}
inline TBytes4 Reversed(TBytes4 v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    u = __builtin_bswap32(u);
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// The next sizeof(V) source pixels from position i, in drawing order.
template <bool Mirror, typename V>
inline V Load(const uint8_t* s, int64_t i) {
    V v;
    if constexpr (Mirror) {
        std::memcpy(&v, s - i - static_cast<int64_t>(sizeof v) + 1, sizeof v);
        return Reversed(v);
    } else {
        std::memcpy(&v, s + i, sizeof v);
        return v;
    }
}

template <bool Mirror>
inline uint8_t At(const uint8_t* s, int64_t i) {
    if constexpr (Mirror) {
        return s[-i];
    } else {
        return s[i];
    }
}

// 0xFF in every lane whose source byte is 0.
template <typename V>
inline V Transparent(V v) {
    return reinterpret_cast<V>(v == V{});
}

// Keyed copy of one group of pixels: the destination stays where the source is 0.
template <bool Mirror, typename V>
inline void KeyedGroup(uint8_t* d, const uint8_t* s, int64_t i) {
    const V sv = Load<Mirror, V>(s, i);
    V dv;
    std::memcpy(&dv, d + i, sizeof dv);
    dv = (dv & Transparent(sv)) | sv;
    std::memcpy(d + i, &dv, sizeof dv);
}

// Keyed copy of 32 pixels in plain order: one register in a wide-vector build, two elsewhere. Loads and
// stores go through memory only, so no 32-byte vector is passed or returned.
inline void KeyedGroup32(uint8_t* d, const uint8_t* s, int64_t i) {
    TBytes32 sv;
    TBytes32 dv;
    std::memcpy(&sv, s + i, sizeof sv);
    std::memcpy(&dv, d + i, sizeof dv);
    dv = (dv & reinterpret_cast<TBytes32>(sv == TBytes32{})) | sv;
    std::memcpy(d + i, &dv, sizeof dv);
}

template <bool Mirror>
inline void KeyedRow(uint8_t* d, const uint8_t* s, int64_t n) {
    int64_t i = 0;
    if constexpr (!Mirror) {
        for (; i + 32 <= n; i += 32) KeyedGroup32(d, s, i);
    }
    for (; i + 16 <= n; i += 16) KeyedGroup<Mirror, TBytes16>(d, s, i);
    if (i + 8 <= n) {
        KeyedGroup<Mirror, TBytes8>(d, s, i);
        i += 8;
    }
    if (i + 4 <= n) {
        KeyedGroup<Mirror, TBytes4>(d, s, i);
        i += 4;
    }
    for (; i < n; ++i) {
        const uint8_t p = At<Mirror>(s, i);
        const uint8_t keep = static_cast<uint8_t>(-static_cast<int32_t>(p == 0));  // no branch to mispredict
        d[i] = static_cast<uint8_t>((d[i] & keep) | p);
    }
}

// Keyed copy of a block eight pixels wide (a glyph): two rows share one 16-byte vector, so a glyph of
// eight rows is four groups.
inline void KeyedRows8(uint8_t* d, int64_t dPitch, const uint8_t* s, int64_t sPitch, int64_t rows) {
    for (; rows >= 2; rows -= 2, d += 2 * dPitch, s += 2 * sPitch) {
        uint8_t sb[16];
        uint8_t db[16];
        std::memcpy(sb, s, 8);
        std::memcpy(sb + 8, s + sPitch, 8);
        std::memcpy(db, d, 8);
        std::memcpy(db + 8, d + dPitch, 8);
        TBytes16 sv;
        TBytes16 dv;
        std::memcpy(&sv, sb, sizeof sv);
        std::memcpy(&dv, db, sizeof dv);
        dv = (dv & Transparent(sv)) | sv;
        std::memcpy(db, &dv, sizeof dv);
        std::memcpy(d, db, 8);
        std::memcpy(d + dPitch, db + 8, 8);
    }
    if (rows == 1) KeyedGroup<false, TBytes8>(d, s, 0);
}

template <bool Mirror, typename V>
inline void SolidShapeGroup(uint8_t* d, const uint8_t* s, int64_t i, uint8_t colour) {
    const V keep = Transparent(Load<Mirror, V>(s, i));
    V dv;
    std::memcpy(&dv, d + i, sizeof dv);
    dv = (dv & keep) | ((V{} + colour) & ~keep);
    std::memcpy(d + i, &dv, sizeof dv);
}

template <bool Mirror>
inline void SolidShapeRow(uint8_t* d, const uint8_t* s, int64_t n, uint8_t colour) {
    int64_t i = 0;
    for (; i + 16 <= n; i += 16) SolidShapeGroup<Mirror, TBytes16>(d, s, i, colour);
    if (i + 8 <= n) {
        SolidShapeGroup<Mirror, TBytes8>(d, s, i, colour);
        i += 8;
    }
    if (i + 4 <= n) {
        SolidShapeGroup<Mirror, TBytes4>(d, s, i, colour);
        i += 4;
    }
    for (; i < n; ++i) {
        const uint8_t keep = static_cast<uint8_t>(-static_cast<int32_t>(At<Mirror>(s, i) == 0));
        d[i] = static_cast<uint8_t>((d[i] & keep) | (colour & ~keep));
    }
}

template <bool Mirror>
inline void BlendedRow(uint8_t* d, const uint8_t* s, int64_t n, const uint8_t (*table)[256]) {
    for (int64_t i = 0; i < n; ++i) d[i] = table[d[i]][At<Mirror>(s, i)];
}

template <bool Mirror>
inline void BlendedShapeRow(uint8_t* d, const uint8_t* s, int64_t n, const uint8_t (*table)[256],
                            uint8_t colour) {
    for (int64_t i = 0; i < n; ++i) d[i] = table[d[i]][At<Mirror>(s, i) != 0 ? colour : 0];
}

// True when the 16 source pixels from position i on are all 0. Their order does not matter, so a
// mirrored row tests the same 16 bytes without reversing them.
template <bool Mirror>
inline bool EmptyGroup16(const uint8_t* s, int64_t i) {
    const uint8_t* first = Mirror ? s - i - 15 : s + i;
    uint64_t a, b;
    std::memcpy(&a, first, sizeof a);
    std::memcpy(&b, first + 8, sizeof b);
    return (a | b) == 0;
}

// The table rows for tables that keep [d][0] = d: a group of 16 transparent source pixels would look
// every destination up only to write it back, so it is skipped. The test costs a few instructions per
// 16 pixels, so a dense translucent layer pays next to nothing for it.
template <bool Mirror>
inline void BlendedRowSkipping(uint8_t* d, const uint8_t* s, int64_t n, const uint8_t (*table)[256]) {
    int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        if (EmptyGroup16<Mirror>(s, i)) continue;
        BlendedRow<Mirror>(d + i, Mirror ? s - i : s + i, 16, table);
    }
    BlendedRow<Mirror>(d + i, Mirror ? s - i : s + i, n - i, table);
}

template <bool Mirror>
inline void BlendedShapeRowSkipping(uint8_t* d, const uint8_t* s, int64_t n, const uint8_t (*table)[256],
                                    uint8_t colour) {
    int64_t i = 0;
    for (; i + 16 <= n; i += 16) {
        if (EmptyGroup16<Mirror>(s, i)) continue;
        BlendedShapeRow<Mirror>(d + i, Mirror ? s - i : s + i, 16, table, colour);
    }
    BlendedShapeRow<Mirror>(d + i, Mirror ? s - i : s + i, n - i, table, colour);
}

}  // namespace blit_rows
