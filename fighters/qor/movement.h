#pragma once
// Qor's movement handlers that its setup stores, and the jump out of the run that the run's stop shares.
#include <cstdint>

#include "fighters/kit/action_def.h"

void QorStand(int32_t slot);
void QorTurnStand(int32_t slot);
void QorTurnCrouch(int32_t slot);
void QorCrouchDown(int32_t slot);
void QorCrouch(int32_t slot);
void QorStandUp(int32_t slot);
void QorWalkForward(int32_t slot);
void QorWalkBack(int32_t slot);
void QorJumpUp(int32_t slot);
void QorJumpForward(int32_t slot);
void QorJumpBack(int32_t slot);
void QorAirborne(int32_t slot);
void QorRecoveryRoll(int32_t slot);
void QorBackDash(int32_t slot);
void QorRun(int32_t slot);
// Up held: a take-off at the given counter (the run 0, the stop -1 so its advance brings it to 0).
void QorJumpFromRun(int32_t slot, int32_t frame);

// The landings, the wake-up, the stop from the run and the two second strikes, as band tables.
extern const kit::ActionDef kQorLand;
extern const kit::ActionDef kQorLongLanding;
extern const kit::ActionDef kQorWakeUp;
extern const kit::ActionDef kQorRunStop;
extern const kit::ActionDef kQorAirSpecialLanding;
extern const kit::ActionDef kQorSecondStrike;
extern const kit::ActionDef kQorSecondStrikeHeavy;
