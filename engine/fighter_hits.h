#pragma once
// The contact between the two fighters, once per frame after the objects: their bodies push apart,
// attacks clash or trade, each attack that lands chooses its defender's reaction, spark, hit-stop, combo
// count and damage, then counter stances, follow-ups, hit- and guard-spawned objects, one-hit armor and
// the reaction's first picture. Both fighters are attacker and defender in the same call, player 1 first.
// Leaves FighterHitPair, FighterHitStop, BoxHitResult[2] and both CancelMode for the round loop.
void ResolveFighterHits();
