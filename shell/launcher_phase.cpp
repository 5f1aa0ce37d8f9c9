/*
 * Runs the launcher window through LauncherView until a choice, a closed window or the exit
 * request, and turns the model's requests into Start or Leave.
 */
#include "shell/launcher_phase.h"

#include "framework/shared_state.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "shell/frame_limit.h"
#include "shell/launcher_model.h"

TLauncherView LauncherView;

namespace {

void ResetLauncherPhase() { LauncherView = TLauncherView{}; }
TORVE_REGISTER_RESET(ResetLauncherPhase);

bool PhaseOver() { return LauncherControls.StartRequest != 0 || QuitRequest != 0; }

}  // namespace

TLauncherOutcome RunLauncherPhase(bool PressStart) {
    // Copied once, so a view changed during the phase does not affect this run.
    const TLauncherView view = LauncherView;
    const bool hasView = view.Open != nullptr && view.Frame != nullptr;
    // Open is never called when PressStart is set or a view entry is null; those runs press START
    // at once.
    if (PressStart || !hasView || !view.Open()) {
        RunLauncherHandler(TLauncherControl::START1);
    } else {
        bool closed = false;
        while (!PhaseOver()) {
            if (plat::PumpMessages()) break;
            const TLauncherFrame frame = view.Frame();
            if (frame == TLauncherFrame::Closed) {
                closed = true;
                break;
            }
            CountProgramFrame();
            // A choosing frame is counted before the loop ends, while a closing frame is not.
            if (frame == TLauncherFrame::Chosen) break;
        }
        if (view.Close != nullptr) view.Close();
        if (closed) return TLauncherOutcome::Leave;
    }
    // A quit request or the exit request overrides a pressed START.
    const bool start = LauncherControls.StartRequest != 0 && QuitRequest == 0 && !plat::ExitRequested();
    return start ? TLauncherOutcome::Start : TLauncherOutcome::Leave;
}
