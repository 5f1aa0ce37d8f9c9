#pragma once
// The fight's logic without a screen or pacing, for programs that play moves to learn from them (the
// asset generator's census of cells) and for the fighter tests: the match-start state, pads pressed
// through the key state, and one logic frame stepped by the round's own steps.
#include <cstdint>

// Pad 0 (JOY) or 1 (JOY2): each of its keys held when its bit is in Bits (padUp, padRight, padDown,
// padLeft, padButton1 << n, padStart), released otherwise. The pad sees it at its next poll.
void SetPadKeys(int32_t pad, uint16_t bits);

// The state a match sets up before its first round, for two loaded fighters: settings (GameSpeed 60,
// FrameSkip 1, RoundsToWin 2, handicaps 100, no wait mode, no training, damage 100 percent), pads with
// their default keys and released, the K.O. and quit flags clear, RoundIntroLock as asked, effect slots
// freed, the match reset, frame counters and hit-stop requests cleared.
void StartLogicMatch(bool firstRound);

// Puts the side into action 1 at frame 0, standing on the floor with no speed and its attack off.
void StandStill(int32_t slot);

// One logic frame of the round in the round loop's order (computer players, poll, locks, trail, boxes,
// readers, defaults, dispatch, bookkeeping, physics, spawns, holds, next actions, facing and motion,
// camera, objects, guard, contacts, K.O. and gauges, [freezes,] timers, each side's gauge hook where the
// HUD runs it, the frame counter). Without freezes the frame's hit-stop and flash requests are dropped
// unplayed; with them the round loop's own hit-stop and super-flash steps play them.
void StepLogicFrame(bool freezes);
