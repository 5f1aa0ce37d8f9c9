#pragma once
// The engine's freeze world (tests/engine/freeze_fixture.h) with one fighter's object kinds on side 0: her
// default kind in every entry, then the kinds her table names. Fresh puts one object of a kind in the air,
// the only live object of either side; FirstFrameOf also runs its first frame as the round loop would.
#include <cstdint>

#include "engine/object_frame.h"
#include "fighters/kit/fighter_def.h"
#include "framework/record.h"
#include "tests/engine/freeze_fixture.h"

template <const kit::FighterDef& (*DefOf)()>
class KindsFreezeWorldOf : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        const kit::FighterDef& def = DefOf();
        for (TObjectHandler& h : F(0).ObjectKindHandlers) h = def.DefaultKind.Run;
        for (const kit::KindEntry& e : def.Kinds) F(0).ObjectKindHandlers[e.Kind] = e.Handler.Run;
    }
    // One object of the kind in the air, the only live one of either side.
    static TFighterObject& Fresh(int32_t kind) {
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : F(s).Objects) o.Live = 0;
        }
        TFighterObject& o = F(0).Objects[0];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        o.X = 30000;
        o.Y = 15000;
        o.Facing = 1;
        o.AttackOff = o.HurtOff = o.PushOff = 1;
        return o;
    }
    // The fresh object (slot 0 of side 0) through its first frame in the round loop.
    static TFighterObject& FirstFrame(TFighterObject& o) {
        ApplyObjectDefaults();
        F(0).ObjectKindHandlers[o.Kind](0, 0);
        return o;
    }
    static TFighterObject& FirstFrameOf(int32_t kind) { return FirstFrame(Fresh(kind)); }
};
