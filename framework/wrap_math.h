#pragma once
// Arithmetic that wraps around the way the original 32-, 16- and 8-bit registers did. Done in unsigned
// arithmetic, so the wrap is defined behaviour and never a signed overflow. Any int32 arguments may be
// passed to the narrow forms: only their low bits take part, as in the narrow registers.
#include <cstdint>

constexpr int32_t WrapAdd32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul32(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int16_t WrapAdd16(int32_t a, int32_t b) { return static_cast<int16_t>(WrapAdd32(a, b)); }
constexpr int16_t WrapSub16(int32_t a, int32_t b) { return static_cast<int16_t>(WrapSub32(a, b)); }
constexpr int16_t WrapMul16(int32_t a, int32_t b) { return static_cast<int16_t>(WrapMul32(a, b)); }

constexpr int8_t WrapAdd8(int32_t a, int32_t b) { return static_cast<int8_t>(WrapAdd32(a, b)); }
constexpr int8_t WrapSub8(int32_t a, int32_t b) { return static_cast<int8_t>(WrapSub32(a, b)); }
constexpr int8_t WrapMul8(int32_t a, int32_t b) { return static_cast<int8_t>(WrapMul32(a, b)); }
