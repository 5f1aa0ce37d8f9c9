#include "engine/round_loop.h"

// Placeholder body until the round loop is built.
void RunBattle() {}
