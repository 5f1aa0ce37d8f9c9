#pragma once
// Sprite sheets and palette files: scrambled sheets into their surfaces with each sheet's colours moved
// into its palette block, palette bitmaps into the palettes with the launcher's gamma, a fighter's 16
// colour variants, and switching a fighter to one of them. Sheets are named under the executable's
// folder, palette bitmaps under the current folder. A bad file throws TLoadError before anything changes.
#include <cstdint>
#include <string_view>

#include "platform/types.h"

// Copies the rows of sheet Path into Surface from StartRow on: at most MaxRows, at most the rows below
// StartRow and at most the image's, taking the image's bottom rows when it has more. Columns the sheet
// does not cover become 0. Returns the rows loaded. Width is not used (the surface's own width is).
int32_t DecodeGpcToSurface(plat::Surface Surface, int32_t Width, int32_t MaxRows, int32_t StartRow,
                           std::string_view Path);

// DecodeGpcToSurface, then adds PaletteBase to every loaded pixel (byte wrap); with KeepZero a stored 0
// stays 0 so it remains transparent.
void LoadGpc(plat::Surface Surface, int32_t Width, int32_t Height, int32_t StartRow, uint8_t PaletteBase,
             std::string_view FileName, bool KeepZero);

// Gives back the memory the sheet files are read into, which LoadGpc keeps from one load to the next;
// ReleaseDirectX calls it with the devices.
void ReleaseSheetBuffer();

// Read and checked as LoadGpc and LoadPaletteBmp would, loading nothing: throws TLoadError where the
// loader would (a palette bitmap that does not exist is no error, as for LoadPaletteBmp).
void CheckGpc(std::string_view FileName);
void CheckPaletteBmp(std::string_view FileName);

// Colour-table entries First..Last of the bitmap into MasterPalette from Base on, with GAMMA below 64 and
// from 192 on and BG-GAMMA for 64..191; then entries Base..Base + Last - First into the reference and
// working palettes and the display. Nothing happens when Last < First or the file does not exist.
void LoadPaletteBmp(uint8_t First, uint8_t Last, uint8_t Base, std::string_view FileName);

// The bitmap's 256 colours as the fighter's 16 colour variants (entry 16v + c is colour c of variant v),
// with GAMMA. Nothing happens when the file does not exist.
void LoadFighterPalettes(uint8_t Slot, std::string_view FileName);

// Colour variant Variant becomes the fighter's 16 colours (entries 32 x Slot on) in the reference,
// working and master palettes and on the display. The blend tables are not rebuilt.
void ApplyPlayerColor(uint8_t Slot, uint8_t Variant);
