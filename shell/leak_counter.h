#pragma once
// The leak counter: while installed, every global operator new and delete goes through the counting
// routines, and LeakCount follows the number of live blocks. When the last installation is removed a
// count above 0 is reported in a warning box. Builds with sanitizers leave operator new alone (the
// sanitizers have their own); the routines themselves always count.
//
// Install after plat::ResetAllState(): the reset removes the counter and clears the count.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// Blocks made through the counting routines minus blocks freed through them. It goes below 0 when
// blocks made before installation are freed while installed; blocks freed after removal are not
// subtracted, so what the game still holds then is reported.
extern std::atomic<int32_t> LeakCount;

// malloc, free and realloc with the count kept: a block that comes into being counts +1, a block that
// is freed -1, a block that moves or grows stays as it was. Size 0 gives no block (null) and counts
// nothing; a failed allocation counts nothing.
void* CountingGetMem(size_t size);
void CountingFreeMem(void* block);
void* CountingReallocMem(void* block, size_t size);

// Whether this build routes operator new and delete through the counter while it is installed.
bool LeakCounterRoutesNew();

// The first of nested installations starts counting; RemoveLeakCounter undoes one, and the last one
// stops counting, reports a count above 0 ("N回ものリーク発覚") and returns the count.
void InstallLeakCounter();
int32_t RemoveLeakCounter();
bool LeakCounterInstalled();

// The report's text for a count.
std::string LeakReportText(int32_t count);
