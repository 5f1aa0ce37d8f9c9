#pragma once
// Whole-screen colour effects made by rewriting palette entries instead of pixels. Each effect is a frame
// function: one call computes one frame from ReferencePalette at a factor 0..255 (above 255 counts as 255
// and ends the effect), writes it into WorkingPalette, writes some of it back into MasterPalette, sets
// display entries from WorkingPalette and adds Step to ScreenEffectFrame. So a caller runs an effect by
// calling it once per frame with ScreenEffectFrame, and shows the full effect at once with Step 255.
// Only the red, green and blue bytes of an entry change; the flags byte is left alone.
#include <cstdint>

// The running numbered effect (1..11, 0 none) and the factor handed to it. The engine and the screens
// write these and the burst and transition globals through this header.
extern int16_t ScreenEffectNo;
extern int16_t ScreenEffectFrame;
// The running flash burst (1..3, 0 none) and its frame.
extern int32_t FlashBurstKind;
extern int32_t FlashBurstFrame;
// The running transition (1 wipe in, 2 dissolve out, 0 none) and its frame.
extern int32_t TransitionKind;
extern int32_t TransitionFrame;

// Numbered effects, as ScreenEffectNo holds them.
inline constexpr int16_t peTintAdd = 1;
inline constexpr int16_t peTintSubtract = 2;
inline constexpr int16_t peMonochrome = 3;
inline constexpr int16_t peRestore = 4;
inline constexpr int16_t peInvert = 5;
inline constexpr int16_t peInvertGray = 6;
inline constexpr int16_t peRaiseFloor = 7;
inline constexpr int16_t peInvertBelow = 8;
inline constexpr int16_t peFlattenDark = 9;
inline constexpr int16_t peContrast = 10;
inline constexpr int16_t peDusk = 11;

// Background entries 64..191, written back every call. Target per channel v: v + tint, v - tint, and
// (r + g + b) div 3 x percent / 100.
void TintPaletteAdd(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step);
void TintPaletteSubtract(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step);
void TintPaletteMonochrome(uint8_t RPercent, uint8_t GPercent, uint8_t BPercent, int16_t Factor,
                           uint8_t Step);
// Entries 64..191 travel from MasterPalette back to ReferencePalette; MasterPalette takes the result only
// on the call that ends the effect.
void RestorePalette(int16_t Factor, uint8_t Step);
void InvertPalette(int16_t Factor, uint8_t Step);
void InvertPaletteGray(int16_t Factor, uint8_t Step);
// Level effects on 64..191: the factor is a level L. A channel at or below L becomes L; a channel at or
// below L becomes 255 - L; an entry whose grey is at or below L turns grey L.
void RaisePaletteFloor(int16_t Level, uint8_t Step);
void InvertPaletteBelow(int16_t Level, uint8_t Step);
void FlattenDarkPalette(int16_t Level, uint8_t Step);
// Computes 1..254 but writes back only 1..63; sets display entries 1..255.
void ContrastPalette(int16_t Factor, uint8_t Step);
// Dark colours of 1..191 shift toward blue; sets display entries 1..255.
void TintPaletteDusk(int16_t Factor, uint8_t Step);
// Entries 1..254 toward v + tint or toward the colour (R, G, B); write back and show 0..254. Their end
// clears ScreenEffectNo only, so further calls keep showing the full effect.
void TintPaletteAll(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step);
void FadePaletteTo(uint8_t R, uint8_t G, uint8_t B, int16_t Factor, uint8_t Step);

// Runs the numbered effect ScreenEffectNo for this frame with ScreenEffectFrame and Step 2 (the tints with
// their fixed colours); nothing for 0 or an unknown number.
void RunScreenEffect();
