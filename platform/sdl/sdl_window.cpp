// The game window: logical size = display mode, a whole-number scale, black borders in full screen.
// Every present converts the 8-bit picture through a 256-entry colour lookup into a streaming texture;
// nothing is allocated per frame.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "platform/display_state.h"
#include "platform/process.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_backend.h"

namespace plat::detail {
namespace {

constexpr int32_t kMaxWidth = 640;
constexpr int32_t kMaxHeight = 480;
constexpr char kWindowTitle[] = "T O R V E";

SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gTexture = nullptr;
int32_t gWidth = 0;
int32_t gHeight = 0;
int32_t gScale = 1;
// The last picture shown and its colours, for showing it again after a palette change.
std::array<uint8_t, kMaxWidth * kMaxHeight> gLastPicture{};
std::array<PaletteEntry, 256> gShownColours{};
bool gHasPicture = false;
// A palette change the pump has seen and not shown: it waits for the frame's own flip, which shows the
// new colours anyway. Showing it at once as well would cost the frame a second vertical-blank wait.
bool gRecolourWaiting = false;
uint64_t gRecolourSeenAtMs = 0;
// The pump showed the last change itself and no flip has come since: the game changes the palette alone
// (a fade on a still picture), so each further change is shown at once.
bool gRecolouringAlone = false;
int64_t gWindowPresents = 0;
bool gLauncher = false;   // the window is the launcher's, its renderer lent to the launcher's view
int gCursorApplied = -1;  // SDL_ENABLE / SDL_DISABLE last applied; -1 none yet

void ResetWindow() {
    SdlCloseWindow();
    gLastPicture.fill(0);
    gShownColours.fill(PaletteEntry{});
    gCursorApplied = -1;
    gWindowPresents = 0;
}
TORVE_REGISTER_RESET(ResetWindow);

// The largest whole scale at which the picture fits the usable desktop, at least 1.
int32_t FittingScale(int32_t width, int32_t height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return 1;
    return std::max(1, std::min(usable.w / width, usable.h / height));
}

SDL_Renderer* MakeRenderer(bool softwareOnly, bool vsync) {
    const Uint32 kind = softwareOnly ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    const Uint32 wait = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Ask for the most, then give up the vertical-blank wait, then take any renderer at all.
    const Uint32 software = SDL_RENDERER_SOFTWARE;
    for (const Uint32 flags : {kind | wait, kind, software | wait, software}) {
        if (SDL_Renderer* r = SDL_CreateRenderer(gWindow, -1, flags)) return r;
    }
    return nullptr;
}

bool SameColours(const PaletteEntry* a, const PaletteEntry* b) {
    for (int i = 0; i < 256; ++i) {
        if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue) return false;
    }
    return true;
}

// Whether the pump shows the palette change it sees now (the first sight starts its wait): at once while
// the game recolours alone, else once the change has waited longer than the frame's flip takes to come.
bool RecolourDue() {
    const uint64_t now = SDL_GetTicks64();
    if (!gRecolourWaiting) {
        gRecolourWaiting = true;
        gRecolourSeenAtMs = now;
    }
    return gRecolouringAlone || now - gRecolourSeenAtMs >= kRecolourWaitsForFlipMs;
}

// The colours attached are shown (a present showed them, or they came back): no change waits any more.
void ForgetWaitingRecolour() { gRecolourWaiting = false; }

// Converts the kept picture through its colours and shows it.
void Draw() {
    std::array<Uint32, 256> lookup;
    for (int i = 0; i < 256; ++i) {
        const PaletteEntry& c = gShownColours[i];
        lookup[i] = (Uint32{c.red} << 24) | (Uint32{c.green} << 16) | (Uint32{c.blue} << 8) | 0xFFu;
    }
    void* texels = nullptr;
    int texPitch = 0;
    if (SDL_LockTexture(gTexture, nullptr, &texels, &texPitch) != 0) return;
    for (int32_t y = 0; y < gHeight; ++y) {
        const uint8_t* in = gLastPicture.data() + static_cast<size_t>(y) * static_cast<size_t>(gWidth);
        Uint32* out =
            reinterpret_cast<Uint32*>(static_cast<uint8_t*>(texels) + static_cast<size_t>(y) * texPitch);
        for (int32_t x = 0; x < gWidth; ++x) out[x] = lookup[in[x]];
    }
    SDL_UnlockTexture(gTexture);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    SDL_RenderCopy(gRenderer, gTexture, nullptr, nullptr);
    SDL_RenderPresent(gRenderer);
    ++gWindowPresents;
}

}  // namespace

bool SdlOpenWindow(const DisplayConfig& config) {
    // A launcher window is taken on once its lent renderer is gone.
    const bool takeOn = gWindow != nullptr && gLauncher && gRenderer == nullptr;
    if ((gWindow != nullptr && !takeOn) || config.width <= 0 || config.height <= 0 ||
        config.width > kMaxWidth || config.height > kMaxHeight) {
        return false;
    }
    const WindowOptions& options = CurrentWindowOptions();
    gScale = options.scale > 0 ? options.scale : FittingScale(config.width, config.height);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Two back buffers instead of three, where the video driver lets us choose.
    SDL_SetHint(SDL_HINT_VIDEO_DOUBLE_BUFFER, config.backBufferCount == 2 ? "1" : "0");
    if (takeOn) {
        gLauncher = false;
        SDL_SetWindowSize(gWindow, config.width * gScale, config.height * gScale);
        SDL_SetWindowPosition(gWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        if (options.fullscreen) SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        gWindow = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config.width * gScale, config.height * gScale, flags);
    }
    if (gWindow != nullptr) gRenderer = MakeRenderer(config.softwareOnly, options.vsync);
    if (gRenderer != nullptr) {
        SDL_RenderSetLogicalSize(gRenderer, config.width, config.height);
        SDL_RenderSetIntegerScale(gRenderer, SDL_TRUE);
        gTexture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STREAMING,
                                     config.width, config.height);
    }
    if (gTexture == nullptr) {
        std::fprintf(stderr, "torve: cannot open the game window: %s\n", SDL_GetError());
        SdlCloseWindow();
        return false;
    }
    gWidth = config.width;
    gHeight = config.height;
    gHasPicture = false;
    SDL_DisableScreenSaver();
    gCursorApplied = -1;
    SdlApplyCursorFlag();
    // Black until the game presents its first picture.
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    SDL_RenderPresent(gRenderer);
    return true;
}

bool SdlOpenLauncherWindow(int32_t width, int32_t height) {
    if (gWindow != nullptr || width <= 0 || height <= 0) return false;
    // Not resizable, and no high-density scaling: one window pixel per launcher pixel.
    gWindow = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_SHOWN);
    // The launcher waits for events between frames, so its presents need not wait for the blank.
    if (gWindow != nullptr) gRenderer = MakeRenderer(false, false);
    if (gRenderer == nullptr) {
        std::fprintf(stderr, "torve: cannot open the launcher window: %s\n", SDL_GetError());
        SdlCloseWindow();
        return false;
    }
    gLauncher = true;
    SDL_DisableScreenSaver();
    gCursorApplied = -1;
    SdlApplyCursorFlag();
    return true;
}

void SdlReleaseLauncherRenderer() {
    if (!gLauncher || gRenderer == nullptr) return;
    SDL_DestroyRenderer(gRenderer);
    gRenderer = nullptr;
}

bool SdlLauncherWindowOpen() { return gLauncher && gWindow != nullptr; }

void SdlCloseWindow() {
    if (gTexture != nullptr) SDL_DestroyTexture(gTexture);
    if (gRenderer != nullptr) SDL_DestroyRenderer(gRenderer);
    if (gWindow != nullptr) SDL_DestroyWindow(gWindow);
    gTexture = nullptr;
    gRenderer = nullptr;
    gWindow = nullptr;
    gWidth = gHeight = 0;
    gScale = 1;
    gHasPicture = false;
    gLauncher = false;
    gRecolourWaiting = false;
    gRecolouringAlone = false;
}

void SdlPresent(const uint8_t* pixels, int32_t pitch, int32_t width, int32_t height,
                const PaletteEntry* palette256) {
    if (gTexture == nullptr || pixels == nullptr || palette256 == nullptr) return;
    const int32_t rows = std::min(height, gHeight);
    const int32_t columns = std::min(width, gWidth);
    for (int32_t y = 0; y < rows; ++y) {
        std::memcpy(gLastPicture.data() + static_cast<size_t>(y) * static_cast<size_t>(gWidth),
                    pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                    static_cast<size_t>(columns));
    }
    std::copy(palette256, palette256 + 256, gShownColours.begin());
    gHasPicture = true;
    ForgetWaitingRecolour();
    gRecolouringAlone = false;
    Draw();
}

void SdlRefreshWindow(bool exposed) {
    if (gTexture == nullptr || !gHasPicture) return;
    // Detached or no palette: the picture keeps the colours it has, as the capture does.
    const PaletteEntry* attached = AttachedPaletteEntries();
    const bool recolour = attached != nullptr && !SameColours(attached, gShownColours.data());
    if (!recolour) ForgetWaitingRecolour();
    if (recolour && !exposed && !RecolourDue()) return;
    if (recolour) {
        std::copy(attached, attached + 256, gShownColours.begin());
        ForgetWaitingRecolour();
        if (!exposed) gRecolouringAlone = true;
    }
    if (recolour || exposed) Draw();
}

int64_t SdlWindowPresentCount() { return gWindowPresents; }

void SdlApplyCursorFlag() {
    if (gWindow == nullptr) return;
    const int wanted = CursorShown() ? SDL_ENABLE : SDL_DISABLE;
    if (wanted == gCursorApplied) return;
    SDL_ShowCursor(wanted);
    gCursorApplied = wanted;
}

SDL_Window* SdlWindow() { return gWindow; }
SDL_Renderer* SdlRenderer() { return gRenderer; }
int32_t SdlWindowScale() { return gScale; }

}  // namespace plat::detail
