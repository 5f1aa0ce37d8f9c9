#pragma once
// Internal to platform/: how the file routines put paths together and word their errors.
#include <string>
#include <string_view>

namespace plat::detail {

std::string Join(const std::string& folder, const std::string& name);
// The folder part of a path ("" for a bare name, "/" at the top) and its last component.
std::string FolderOf(const std::string& path);
std::string BaseOf(const std::string& path);
// The text with its control characters written out (\n, \t, \r, \xhh), so a message stays one line.
std::string OneLine(std::string_view text);
// The name in double quotes, on one line.
std::string Quoted(std::string_view name);
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);
// The system's text for err; a symbolic link loop in words of its own.
std::string ErrnoText(int err);
void SetError(std::string* error, std::string text);

inline constexpr std::string_view kNotRegularFile = "not a regular file";

}  // namespace plat::detail
