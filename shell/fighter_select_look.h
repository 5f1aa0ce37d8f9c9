#pragma once
// What the select screens share besides their rules: the icon cluster's places and its fly-in, the
// pieces of their picture (also the colour select's tunnel and recorder banner), and the palette and
// backdrop steps around the screens they open.
#include <cstdint>

// The characters on offer: FighterCount, kept to those with a portrait (at least one).
int32_t SelectChoices();

// Every place of the cluster with its start point; each icon starts at its start point.
void FillSelectPlaces();
// Every frame: the flying entries move one step of their straight line, landing exactly on their places
// once the fly-in counter has reached 24; the counter rises up to 24; slide counters fall toward 0.
void StepSelectFrame();

// The tunnel of the portrait sheet scrolling with FrameCounter.
void DrawSelectTunnel();
// Character's 96-pixel portrait crop at (X, 0), the crop window moved Shift pixels right.
void DrawSelectPortrait(int32_t X, int32_t Character, int32_t Shift);
// Character's 320 x 24 name banner at (0, Y).
void DrawNameBanner(int32_t Y, int32_t Character);
// The icons of the characters on offer at their current points.
void DrawSelectIcons();
// Pad row 0 (player 1's pictures) or 1 (player 2's) at the place of Character: the fixed frame, or the
// animation picture of this frame.
void DrawSelectCursor(int32_t Row, int32_t Character, bool Animated);
// While a replay records or plays: its seconds so far (and the recording's length when playing).
void DrawRecorderBanner();

// Palette entry 0 black, the master palette copied into the saved, reference and working palettes and
// handed to the display.
void SettleScreenPalette();
// The configuration backdrop back into the background sheet with its colours, settled as above.
void RestoreConfigBackdrop();
// One blank picture in colour Colour, flipped (enlarged first in 640 x 480 mode).
void FlipBlankPicture(uint8_t Colour);
