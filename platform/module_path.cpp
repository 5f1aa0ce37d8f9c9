// The executable's path and folder.
#include "platform/module_path.h"

#include <unistd.h>

namespace plat {

std::string SplitModuleFolder(std::string_view path, char separator, LeadByteTest leadByteTest) {
    bool found = false;
    size_t last = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (leadByteTest && leadByteTest(c)) {
            ++i;  // the trail byte is part of the character, whatever its value
            continue;
        }
        if (c == 0) break;
        if (path[i] == separator) {
            found = true;
            last = i;
        }
    }
    if (!found) return ".";
    if (last == 0) return std::string(1, separator);
    return std::string(path.substr(0, last));
}

std::string GetModulePath() {
    // The link's length is not known beforehand; grow until it fits.
    for (size_t size = 4096; size <= (1u << 20); size *= 2) {
        std::string path(size, '\0');
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n <= 0) return {};
        if (static_cast<size_t>(n) < path.size()) {
            path.resize(static_cast<size_t>(n));
            return path;
        }
    }
    return {};
}

// Linux paths are UTF-8 (or plain bytes), where no byte of a multi-byte character is ever '/': no
// lead-byte test is needed, and a Shift-JIS one would misread UTF-8 continuation bytes 0x81..0x9F and
// skip the '/' after them.
std::string GetModuleFolder() { return SplitModuleFolder(GetModulePath(), '/', nullptr); }

}  // namespace plat
