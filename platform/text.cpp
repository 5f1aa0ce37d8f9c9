// Surface text through SDL2_ttf: solid (unsmoothed) runs rendered once into a small cache of masks,
// then copied into the 8-bit surface in one palette index. The library is opened when the first text is
// drawn, not linked: it brings the font engine and its shaping libraries, which every program start
// would otherwise load and relocate, the headless ones (and every test process) included.
#include "platform/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/dynamic_library.h"
#include "platform/reset.h"
#include "platform/shift_jis.h"

namespace plat {
namespace {

constexpr int kFaceCount = 2;
constexpr int32_t kMaxHeight = 255;
constexpr int kCachedRuns = 48;

struct FaceFile {
    const char* file;
    const char* package;
};
constexpr FaceFile kFaceFiles[kFaceCount] = {
    {"ipagp.ttf", "fonts-ipafont-gothic"},
    {"ipamp.ttf", "fonts-ipafont-mincho"},
};
// Where the distributions put those fonts.
constexpr const char* kSystemFontFolders[] = {
    "/usr/share/fonts/opentype/ipafont-gothic",
    "/usr/share/fonts/opentype/ipafont-mincho",
    "/usr/share/fonts/truetype/ipafont-gothic",
    "/usr/share/fonts/truetype/ipafont-mincho",
    "/usr/share/fonts/opentype/ipafont",
    "/usr/share/fonts/truetype/ipafont",
    "/usr/share/fonts/ipa-pgothic",
    "/usr/share/fonts/ipa-pmincho",
    "/usr/local/share/fonts",
};

struct FaceState {
    TTF_Font* font = nullptr;
    bool tried = false;
    // Point size for each line height; 0 = not worked out yet, -1 = none fits.
    std::array<int16_t, kMaxHeight + 1> sizeForHeight{};
};

// One rendered run: the glyph pixels of a line as a 0/1 mask, width x height.
struct Run {
    bool used = false;
    FontFace face = FontFace::Gothic;
    int32_t requestedHeight = 0;
    uint8_t style = 0;
    std::string text;  // the Shift-JIS bytes as given
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> mask;
    uint64_t lastUse = 0;
};

// The library's entry points, found once in the library opened at run time.
struct TTtf {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontHinting) SetFontHinting = nullptr;
    decltype(&TTF_SetFontSize) SetFontSize = nullptr;
    decltype(&TTF_FontHeight) FontHeight = nullptr;
    decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;
    decltype(&TTF_RenderUTF8_Solid) RenderUTF8_Solid = nullptr;
};

// The library, or nullptr when it or one of its entries is missing. Kept open for the rest of the run.
const TTtf* OpenTtf() {
    static TTtf ttf;
    static bool tried = false;
    static bool found = false;
    if (!tried) {
        tried = true;
        void* library = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        found = library != nullptr && FindSymbol(library, "TTF_Init", &ttf.Init) &&
                FindSymbol(library, "TTF_Quit", &ttf.Quit) &&
                FindSymbol(library, "TTF_OpenFont", &ttf.OpenFont) &&
                FindSymbol(library, "TTF_CloseFont", &ttf.CloseFont) &&
                FindSymbol(library, "TTF_SetFontHinting", &ttf.SetFontHinting) &&
                FindSymbol(library, "TTF_SetFontSize", &ttf.SetFontSize) &&
                FindSymbol(library, "TTF_FontHeight", &ttf.FontHeight) &&
                FindSymbol(library, "TTF_SetFontStyle", &ttf.SetFontStyle) &&
                FindSymbol(library, "TTF_RenderUTF8_Solid", &ttf.RenderUTF8_Solid);
    }
    return found ? &ttf : nullptr;
}

// Set once the library has started.
const TTtf* gTtf = nullptr;
bool gTtfStarted = false;
bool gTtfFailed = false;
std::array<FaceState, kFaceCount> gFaces{};
std::string gFontFolder;
std::array<Run, kCachedRuns> gRuns{};
uint64_t gUseClock = 0;
uint32_t gRenderCount = 0;

void CloseFonts() {
    for (FaceState& f : gFaces) {
        if (f.font != nullptr) gTtf->CloseFont(f.font);
        f = FaceState{};
    }
}

void ResetText() {
    CloseFonts();
    if (gTtfStarted) gTtf->Quit();
    gTtfStarted = false;
    gTtfFailed = false;
    gFontFolder.clear();
    for (Run& r : gRuns) r = Run{};
    gUseClock = 0;
    gRenderCount = 0;
}
TORVE_REGISTER_RESET(ResetText);

bool StartTtf() {
    if (gTtfStarted) return true;
    if (gTtfFailed) return false;
    const TTtf* ttf = OpenTtf();
    if (ttf == nullptr || ttf->Init() != 0) {
        std::fprintf(stderr, "torve: the font renderer does not start (%s); text is not drawn\n",
                     ttf == nullptr ? "SDL2_ttf cannot be opened" : SDL_GetError());
        gTtfFailed = true;
        return false;
    }
    gTtf = ttf;
    gTtfStarted = true;
    return true;
}

TTF_Font* TryOpen(const std::string& folder, const char* file) {
    const std::string path = folder + "/" + file;
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr) return nullptr;
    std::fclose(probe);
    return gTtf->OpenFont(path.c_str(), 12);
}

// The face's font, opened on first use; null (warned about once) when its file is missing.
TTF_Font* Font(FontFace face) {
    FaceState& state = gFaces[static_cast<int>(face)];
    if (state.tried) return state.font;
    if (!StartTtf()) return nullptr;
    state.tried = true;
    const FaceFile& file = kFaceFiles[static_cast<int>(face)];
    if (!gFontFolder.empty()) {
        state.font = TryOpen(gFontFolder, file.file);
    } else {
        for (const char* folder : kSystemFontFolders) {
            state.font = TryOpen(folder, file.file);
            if (state.font != nullptr) break;
        }
    }
    if (state.font == nullptr) {
        std::fprintf(stderr, "torve: font %s not found (package %s); its text is not drawn\n", file.file,
                     file.package);
        return nullptr;
    }
    // Solid runs are one bit deep: hint for that.
    gTtf->SetFontHinting(state.font, TTF_HINTING_MONO);
    return state.font;
}

int32_t LineHeightAt(TTF_Font* font, int32_t pointSize) {
    if (gTtf->SetFontSize(font, pointSize) != 0) return 0;
    return gTtf->FontHeight(font);
}

int32_t SizeFor(FontFace face, int32_t height) {
    TTF_Font* font = Font(face);
    if (font == nullptr || height < 1) return 0;
    height = std::min(height, kMaxHeight);
    int16_t& known = gFaces[static_cast<int>(face)].sizeForHeight[height];
    if (known == 0) {
        known = -1;
        // Line heights grow with the size; a face whose lines are shorter than its size still fits.
        for (int32_t size = 2 * height; size >= 1; --size) {
            const int32_t line = LineHeightAt(font, size);
            if (line > 0 && line <= height) {
                known = static_cast<int16_t>(size);
                break;
            }
        }
    }
    return known > 0 ? known : 0;
}

int TtfStyle(uint8_t style) {
    int out = TTF_STYLE_NORMAL;
    if (style & kTextBold) out |= TTF_STYLE_BOLD;
    if (style & kTextItalic) out |= TTF_STYLE_ITALIC;
    if (style & kTextUnderline) out |= TTF_STYLE_UNDERLINE;
    if (style & kTextStrikeOut) out |= TTF_STYLE_STRIKETHROUGH;
    return out;
}

// Renders the run's mask; an empty mask when nothing can be drawn.
void Render(Run* run) {
    run->width = 0;
    run->height = 0;
    run->mask.clear();
    const int32_t size = SizeFor(run->face, run->requestedHeight);
    if (size == 0) return;
    const std::string utf8 = ShiftJisToUtf8(run->text);
    if (utf8.empty()) return;
    TTF_Font* font = Font(run->face);
    gTtf->SetFontSize(font, size);
    gTtf->SetFontStyle(font, TtfStyle(run->style));
    ++gRenderCount;
    SDL_Surface* surface = gTtf->RenderUTF8_Solid(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return;
    // Solid runs come as 8-bit surfaces: index 0 is the background.
    if (surface->format->BytesPerPixel == 1 && SDL_LockSurface(surface) == 0) {
        run->width = surface->w;
        run->height = surface->h;
        run->mask.assign(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h), 0);
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                run->mask[static_cast<size_t>(y) * surface->w + x] =
                    pixels[y * surface->pitch + x] != 0 ? 1 : 0;
            }
        }
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
}

// The cached run for the text, rendering it when it is new; the least recently used run makes room.
const Run& FindRun(std::string_view text, const TextFont& font) {
    ++gUseClock;
    Run* oldest = &gRuns[0];
    for (Run& r : gRuns) {
        if (r.used && r.face == font.face && r.requestedHeight == font.height && r.style == font.style &&
            r.text == text) {
            r.lastUse = gUseClock;
            return r;
        }
        if (!r.used || (oldest->used && r.lastUse < oldest->lastUse)) oldest = &r;
    }
    Run& run = *oldest;
    run.used = true;
    run.face = font.face;
    run.requestedHeight = font.height;
    run.style = font.style;
    run.text.assign(text);
    run.lastUse = gUseClock;
    Render(&run);
    return run;
}

}  // namespace

FontFace FontFaceForName(std::string_view name) {
    if (name == "ＭＳ Ｐ明朝") return FontFace::Mincho;
    return FontFace::Gothic;
}

void DrawText(Surface surface, int32_t x, int32_t y, std::string_view shiftJis, const TextFont& font,
              uint8_t colour) {
    shiftJis = shiftJis.substr(0, shiftJis.find('\0'));
    if (shiftJis.empty() || font.height < 1) return;
    if (Font(font.face) == nullptr) return;
    const Run& run = FindRun(shiftJis, font);
    if (run.width == 0 || run.height == 0) return;
    LockedSurface target;
    if (!Lock(surface, &target)) return;
    // Clip the run's box to the surface in 64 bits, so no position can overflow.
    const int64_t left = std::max<int64_t>(0, -static_cast<int64_t>(x));
    const int64_t top = std::max<int64_t>(0, -static_cast<int64_t>(y));
    const int64_t right = std::min<int64_t>(run.width, static_cast<int64_t>(target.width) - x);
    const int64_t bottom = std::min<int64_t>(run.height, static_cast<int64_t>(target.height) - y);
    for (int64_t row = top; row < bottom; ++row) {
        const uint8_t* src = run.mask.data() + row * run.width;
        uint8_t* line = target.pixels + (y + row) * target.pitch;
        for (int64_t col = left; col < right; ++col) {
            if (src[col] != 0) line[x + col] = colour;
        }
    }
    Unlock(surface);
}

uint8_t NearestDisplayIndex(std::span<const PaletteEntry, 256> palette, uint8_t red, uint8_t green,
                            uint8_t blue) {
    int32_t best = 0;
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i < 256; ++i) {
        const int32_t dr = palette[i].red - red;
        const int32_t dg = palette[i].green - green;
        const int32_t db = palette[i].blue - blue;
        const int32_t distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {  // strictly nearer: a tie keeps the lower index
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<uint8_t>(best);
}

uint8_t NearestDisplayIndex(Palette palette, uint8_t red, uint8_t green, uint8_t blue) {
    std::array<PaletteEntry, 256> entries{};
    GetEntries(palette, 0, 256, entries.data());
    return NearestDisplayIndex(entries, red, green, blue);
}

void ForgetTextRuns() {
    for (Run& r : gRuns) {
        // Swapped out rather than assigned over: an assignment may keep the old buffers.
        std::string().swap(r.text);
        std::vector<uint8_t>().swap(r.mask);
        r = Run{};
    }
}

void SetFontFolder(const std::string& folder) {
    if (folder == gFontFolder) return;
    CloseFonts();
    for (Run& r : gRuns) r = Run{};
    gFontFolder = folder;
}

std::string FindFontFile(const char* fileName) {
    const auto found = [fileName](const std::string& folder) {
        const std::string path = folder + "/" + fileName;
        std::FILE* probe = std::fopen(path.c_str(), "rb");
        if (probe == nullptr) return std::string();
        std::fclose(probe);
        return path;
    };
    if (!gFontFolder.empty()) return found(gFontFolder);
    for (const char* folder : kSystemFontFolders) {
        std::string path = found(folder);
        if (!path.empty()) return path;
    }
    return {};
}

int32_t FontSizeForHeight(FontFace face, int32_t height) { return SizeFor(face, height); }

int32_t FontLineHeight(FontFace face, int32_t pointSize) {
    TTF_Font* font = Font(face);
    if (font == nullptr || pointSize < 1) return 0;
    return LineHeightAt(font, pointSize);
}

uint32_t TextRenderCount() { return gRenderCount; }

}  // namespace plat
