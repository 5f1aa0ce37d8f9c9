// Shift-JIS to UTF-8 through iconv, one converter for the whole run.
#include "platform/shift_jis.h"

#include <iconv.h>

#include <cerrno>

#include "platform/reset.h"

namespace plat {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
iconv_t gConverter = kNoConverter;
bool gConverterTried = false;

iconv_t Converter() {
    if (!gConverterTried) {
        gConverterTried = true;
        gConverter = iconv_open("UTF-8", "CP932");
    }
    return gConverter;
}

void ResetShiftJis() {
    if (gConverter != kNoConverter) iconv_close(gConverter);
    gConverter = kNoConverter;
    gConverterTried = false;
}
TORVE_REGISTER_RESET(ResetShiftJis);

bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// Bytes to skip at an undecodable spot: a well-formed pair that maps to nothing is one character.
size_t BadLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (IsLead(lead) && at + 1 < text.size() && IsTrail(static_cast<unsigned char>(text[at + 1]))) return 2;
    return 1;
}

// Without a converter only ASCII survives.
std::string AsciiOnly(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    }
    return out;
}

}  // namespace

bool IsShiftJisLeadByte(unsigned char c) { return IsLead(c); }

std::string ShiftJisToUtf8(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const iconv_t cd = Converter();
    if (cd == kNoConverter) return AsciiOnly(text);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    std::string out;
    out.reserve(text.size() * 3 / 2 + 1);
    char chunk[256];
    size_t at = 0;
    while (at < text.size()) {
        // iconv does not write through its input pointer; it only wants it non-const.
        char* in = const_cast<char*>(text.data() + at);
        size_t inLeft = text.size() - at;
        char* dst = chunk;
        size_t dstLeft = sizeof chunk;
        const size_t result = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        const int error = errno;
        out.append(chunk, static_cast<size_t>(dst - chunk));
        at = text.size() - inLeft;
        if (result != static_cast<size_t>(-1) || error == E2BIG) continue;
        out += '?';
        if (error == EINVAL) break;  // a lead byte cut off by the end
        at += BadLength(text, at);
    }
    return out;
}

}  // namespace plat
