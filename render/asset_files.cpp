/*
 * Reads asset files by game name under a platform root, turning failures into TLoadError carrying
 * the name, resolved path and reason; ReadAssetFile throws when ReadAssetFileIfPresent reports a
 * missing file.
 */
#include "render/asset_files.h"

#include "framework/load_error.h"

std::string AssetPath(plat::Root root, std::string_view name) {
    if (auto path = plat::Resolve(root, name)) return *path;
    // An unresolved name still gets a path for the error text: the root folder plus the name with
    // backslashes made slashes.
    std::string looked = plat::RootFolder(root) + "/";
    for (char c : name) looked += c == '\\' ? '/' : c;
    return looked;
}

void ThrowLoadError(plat::Root root, std::string_view name, std::string reason) {
    throw TLoadError(std::string(name), AssetPath(root, name), std::move(reason));
}

std::vector<uint8_t> ReadAssetFile(plat::Root root, std::string_view name) {
    std::vector<uint8_t> bytes;
    if (!ReadAssetFileIfPresent(root, name, &bytes)) ThrowLoadError(root, name, "file not found");
    return bytes;
}

bool ReadAssetFileIfPresent(plat::Root root, std::string_view name, std::vector<uint8_t>* out) {
    // A missing file returns false with out untouched.
    if (!plat::Resolve(root, name)) return false;
    std::string error;
    if (!plat::ReadWholeFile(root, name, out, &error)) ThrowLoadError(root, name, error);
    return true;
}
