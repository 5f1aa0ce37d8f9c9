#pragma once
// Where the running program lives. Data files the game names relative to its own folder hang off
// GetModuleFolder.
#include <string>
#include <string_view>

namespace plat {

// True for the first byte of a two-byte character; its trail byte may equal the separator.
using LeadByteTest = bool (*)(unsigned char c);

// The folder part of path: everything before the last separator that is not the trail byte of a
// two-byte character (leadByteTest may be null: single-byte text). The text ends at a NUL byte. No
// separator gives "." (the current folder); a separator only at index 0 gives the root, the separator
// itself.
std::string SplitModuleFolder(std::string_view path, char separator, LeadByteTest leadByteTest);

// Full path of the running executable; empty when the system does not tell.
std::string GetModulePath();
// The running executable's folder, without a trailing separator.
std::string GetModuleFolder();

}  // namespace plat
