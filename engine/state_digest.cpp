#include "engine/state_digest.h"

// Placeholder body until the digest is built.
uint64_t StateDigest() { return 0; }
