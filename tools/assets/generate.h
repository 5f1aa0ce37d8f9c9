#pragma once
// The asset generator: writes every file of the manifest under its lower-case name, the same bytes on
// every run (no clock, fixed seeds).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/manifest.h"

namespace assetkit {

// The bytes of one entry's file (everything but the tunnel table, which the framework writes itself).
std::vector<uint8_t> BuildFile(const TAssetEntry& entry);

// Writes all files into folder (created when missing). False with a reason on the first failure.
bool GenerateAssets(const std::string& folder, std::string* error);

}  // namespace assetkit
