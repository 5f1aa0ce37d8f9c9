#include "framework/load_error.h"

namespace {

std::string Compose(const std::string& name, const std::string& path, const std::string& reason) {
    std::string text = "cannot load \"" + name + "\"";
    if (!path.empty()) text += " (" + path + ")";
    return text + ": " + reason;
}

}  // namespace

TLoadError::TLoadError(std::string name, std::string path, std::string reason)
    : std::runtime_error(Compose(name, path, reason)),
      name_(std::move(name)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}
