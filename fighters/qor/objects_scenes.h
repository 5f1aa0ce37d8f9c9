#pragma once
// Qor's pictures and the scenes of his top super, as kind tables: the puff on his sprite sheet (21), the
// full-screen pictures that hide both fighters and the stage (22, 25), the picture flying forward (23),
// the picture at the view's centre that hides him (26), and the top super's hit scene (24) that turns
// into its second form (27) while the opponent attacks. His setup stores each at its kind number.
#include "fighters/kit/kind_script.h"

extern const kit::KindDef kQorPuff;              // 21
extern const kit::KindDef kQorBlackout;          // 22
extern const kit::KindDef kQorFlyingPicture;     // 23
extern const kit::KindDef kQorTopScene;          // 24
extern const kit::KindDef kQorFinishPicture;     // 25
extern const kit::KindDef kQorCentrePicture;     // 26
extern const kit::KindDef kQorTopSceneAttacked;  // 27
