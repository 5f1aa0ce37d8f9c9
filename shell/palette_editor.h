#pragma once
// A hidden tool of the configuration screen: side 0's fighter on the stage, one colour of one of its
// variants changed channel by channel while the fighter shows it, and the whole colour table written as
// a small BMP next to the fighter's files on leaving.
#include <cstdint>

struct TPaletteEditor {
    int32_t Character = 0;          // 0..8, the fighter in side 0
    int32_t Mode = 0;               // 0 variant and index, 1 channel and value
    int32_t Variant = 0;            // 0..8
    int32_t Index = 1;              // 1..15: colour 0 of a variant is the transparent one
    int32_t Channel = 0;            // 0 red, 1 green, 2 blue
    uint8_t Colour[3] = {0, 0, 0};  // the colour being edited, read every frame
    uint8_t Ending = 0;             // 1 in the frame LK was pressed
    int32_t Saved = 0;              // the number of the file written on leaving (0 none)
};

extern TPaletteEditor PaletteEditor;

// Runs the editor until LK, the quit or the exit request; always writes the file, then puts the
// configuration screen's backdrop and colours back.
void RunPaletteEditor();
