#pragma once
// The round loop's object pass over both fighters' 64 slots: spawns on request, per-frame defaults, kind
// handlers with their turn, motion and kind-change requests, child objects, friction or gravity, and the
// threat marks the guard reads.
#include <cstdint>

// Each fighter's SpawnKind (> 0) takes its first free slot; a request finding none is dropped.
void ServeSpawnRequests();
// Per-frame values for every slot of both sides, live or not.
void ApplyObjectDefaults();
// Kind handlers of live slots with their requests, then child spawns, then motion of every slot.
void RunObjects();
// ProjectileThreat of the opponent of every side that has a live object with its attack on.
void MarkProjectileThreat();
