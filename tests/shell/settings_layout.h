#pragma once
// Where the settings file keeps the launch count (a little-endian int32), as the tests read the raw file.
#include <cstddef>

inline constexpr size_t kLaunchCountOffset = 524;
