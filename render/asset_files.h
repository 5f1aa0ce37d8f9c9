#pragma once
// Reading asset files by the names the game uses ("THESSA\THESSA.DGE"), with failures turned into the
// load error that names the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

// The file the name resolves to under root, or where it was looked for when it does not exist.
std::string AssetPath(plat::Root root, std::string_view name);

// Throws TLoadError for name with the given reason.
[[noreturn]] void ThrowLoadError(plat::Root root, std::string_view name, std::string reason);

// The whole file; throws TLoadError when it is missing or cannot be read.
std::vector<uint8_t> ReadAssetFile(plat::Root root, std::string_view name);

// The whole file when it exists (true); false when it does not; throws TLoadError when it exists but
// cannot be read.
bool ReadAssetFileIfPresent(plat::Root root, std::string_view name, std::vector<uint8_t>* out);
