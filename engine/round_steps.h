#pragma once
// The steps of one frame of the round, each its own routine, in the order RunBattle runs them. Tests and
// tools may run a single step, or one whole frame, on a prepared state. "Both" means slot 0, then slot 1.
#include <cstdint>

// The round's entry: FrameCounter 0, cursor hidden, messages serviced once, hit-stop requests cleared,
// the READY banner in effect slot 31 (120 frames late in a match's first round), pacing and the
// frame-rate meter's second restarted (its reading kept).
void EnterRound();
// The round's exit: ScreenEffectFrame 0 and QuitRequest 0; everything else carries over.
void LeaveRound();
// True once the round must end: QuitRequest is set or the application was asked to exit.
bool RoundEnds();

// 1. DrawThisFrame from the frame-skip gate; never while NoWaitMode.
void StepDrawDecision();
// 2. FighterDistance := |X0 - X1|.
void StepFighterDistance();
// 3. Computer players: CpuThink and the helpers, then the random second pass (RandInt draws slot 0's
// before slot 1's; human slots draw nothing).
void StepComputerPlayers();
// 4. The input poll.
void StepPollInput();
// 5. Pads and histories cleared for both sides during the round intro, and for a side that lost the match.
void StepInputLocks();
// 6. StepX 0, the camera in pixels, CenterDistance.
void StepFramePositions();
// 7. Afterimage trail, LandingAction, the small-velocity snap by each fighter's own posture.
void StepTrailAndSnap();
// 8. The frame-rate meter.
void StepFrameRateMeter();
// 9. JOY2's start flips DebugOverlay; boxes, combo display time, screen clamp, PrevAction.
void StepDebugToggleAndBoxes();
// 10. Player 2's interrupt test while InterruptTest is set.
void StepInterruptTest();
// 11. The command reader of each side by its posture.
void StepCommandReaders();
// 12. PrevPowerGauge := PowerGauge.
void StepPrevPowerGauge();
// 13. A guard reaction just cancelled into an own action flashes and loses its guard and hurt boxes.
void StepGuardCancelFlash();
// 14. CancelMode cmNone; ProjectileThreat cleared.
void StepClearCancelModes();
// 15. Per-frame fighter defaults, held-fighter release, shake cleared.
void StepFighterDefaults();
// 16. Action handlers.
void StepDispatchActions();
// 17. Bookkeeping after the handlers.
void StepBookkeeping();
// 18. Boxes after the handlers.
void StepBoxesAfterHandlers();
// 19. Friction on the floor, gravity and landing in the air.
void StepFighterPhysics();
// 20. An active attack draws its fighter in front.
void StepDrawInFront();
// 21. Guard-stun buttons on the second frame of a guard reaction.
void StepGuardStunButtons();
// 22. Invulnerability and palette flashes.
void StepInvulnerabilityAndFlash();
// 23. Object blend flags and the box-test scratch cleared.
void StepClearBlendsAndBoxResults();
// 24. Fighter spawn requests.
void StepSpawnRequests();
// 25. Boxes after the spawns.
void StepBoxesAfterSpawns();
// 26. Held fighters placed.
void StepPlaceHeldFighters();
// 27. Next actions applied.
void StepNextActions();
// 28. Facing and horizontal motion, screen clamp.
void StepFacingAndMotion();
// 29. Per-frame object defaults.
void StepObjectDefaults();
// 30. Camera, pixel positions, boxes, guard.
void StepCamera();
// 31. The object pass.
void StepObjects();
// 32. Threat marks of attacking objects.
void StepProjectileThreat();
// 33. Guard and boxes again; the objects' HitThisFrame cleared.
void StepGuardAndBoxes();
// 34. Player 1's live objects against player 2's, then the latches.
void StepObjectClashes();
// 35. Every live object against the fighter it targets, then the latches.
void StepObjectHits();
// 36. Fighter against fighter, boxes, grabs.
void StepFighterHits();
// 37. FirstHitAwarded once either side's CancelMode is cmHit.
void StepFirstHit();
// 38. K.O., floors, regeneration.
void StepKnockOutAndRegeneration();
// 39. Attack gauge gain, caps, stocks.
void StepGaugeGains();
// 40. CameraX clamped.
void StepClampCamera();
// 41. The frame's hit-stops: the fighters' (a trade freezes once for the sum; halved first in high
// tempo), then the objects' (every frame, a length of 0 runs none); then the requests cleared.
void StepHitStops();
// 42. Super flashes by SuperFlashLevel: effect and hit-stop, or the super freeze.
void StepSuperFlashes();
// 43. Timers, camera and screen clamps.
void StepTimers();
// 44. The battle frame: effect passes always, pixels on drawn frames.
void StepDrawFrame();
// 45. Either start button held opens the pause.
void StepPause();
// 46. The flip, on drawn frames only.
void StepPresent();
// 47. FpsFrameCount + 1; FrameCounter + 1, back to 0 after 66000.
void StepFrameCounter();
// 48. Messages serviced once, then the pacing wait (none under NoWaitMode).
void StepPumpAndPace();

using TRoundStep = void (*)();
inline constexpr int32_t kRoundStepCount = 48;
// Steps 1..48 at indices 0..47.
extern const TRoundStep RoundSteps[kRoundStepCount];

// One frame: the 48 steps, then the frame observer with the round's tag.
void RunRoundFrame();
