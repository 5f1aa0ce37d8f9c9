#include "framework/load_error.h"

namespace {

std::string Compose(const std::string& name, const std::string& path, const std::string& reason) {
    // Built by appending: gcc 12 at -O3 warns falsely of overlapping copies in the operator+ chain.
    std::string text = "cannot load \"";
    text += name;
    text += '"';
    if (!path.empty()) {
        text += " (";
        text += path;
        text += ')';
    }
    text += ": ";
    text += reason;
    return text;
}

}  // namespace

TLoadError::TLoadError(std::string name, std::string path, std::string reason)
    : std::runtime_error(Compose(name, path, reason)),
      name_(std::move(name)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}
