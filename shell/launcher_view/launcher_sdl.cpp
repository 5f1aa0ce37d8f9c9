// The launcher's view on SDL: ImGui's SDL2 platform and SDL-renderer backends on the lent renderer. The
// window's events reach ImGui through the platform's raw-event hook while the launcher runs; a close
// still ends the program through the platform's exit request.
#include "shell/launcher_view/launcher_sdl.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdio>

#include "framework/shared_state.h"
#include "platform/foreign_code.h"
#include "platform/launcher_window.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "shell/launcher_phase.h"
#include "shell/launcher_view/launcher_ui.h"

namespace {

constexpr int kEventWaitMs = 16;

bool gOpen = false;

void FeedImGui(const SDL_Event& event) { ImGui_ImplSDL2_ProcessEvent(&event); }

bool Chosen() { return LauncherControls.StartRequest != 0 || QuitRequest != 0; }

void ResetLauncherSdl() { CloseLauncherView(); }
TORVE_REGISTER_RESET(ResetLauncherSdl);

}  // namespace

bool OpenLauncherView() {
    if (gOpen) return true;
    if (!plat::OpenLauncherWindow(kLauncherClientWidth, kLauncherClientHeight + kLauncherMenuBarHeight)) {
        return false;
    }
    // ImGui, its backends and the display drivers under them are not the game's code: their blocks stay
    // out of the leak count.
    const plat::ForeignCodeScope scope;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    SetUpLauncherUi();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(plat::LauncherWindow()) ||
        !ImGui_ImplSDLRenderer_Init(plat::LauncherRenderer())) {
        std::fprintf(stderr, "torve: the launcher cannot draw in its window; starting the game\n");
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        plat::ReleaseLauncherRenderer();
        return false;
    }
    plat::SetRawEventHook(FeedImGui);
    gOpen = true;
    return true;
}

TLauncherFrame LauncherViewFrame() {
    if (!gOpen || plat::ExitRequested()) return TLauncherFrame::Closed;
    const plat::ForeignCodeScope scope;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawLauncherUi();
    ImGui::Render();
    SDL_Renderer* renderer = plat::LauncherRenderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderPresent(renderer);
    if (plat::ExitRequested()) return TLauncherFrame::Closed;
    if (Chosen()) return TLauncherFrame::Chosen;
    SDL_WaitEventTimeout(nullptr, kEventWaitMs);
    return TLauncherFrame::Going;
}

void CloseLauncherView() {
    if (!gOpen) return;
    gOpen = false;
    const plat::ForeignCodeScope scope;
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    ForgetLauncherUi();
    FontDialogHook = nullptr;
    plat::SetRawEventHook(nullptr);
    plat::ReleaseLauncherRenderer();
}

bool LauncherViewOpen() { return gOpen; }

void InstallLauncherView() {
    LauncherView = TLauncherView{OpenLauncherView, LauncherViewFrame, CloseLauncherView};
}
