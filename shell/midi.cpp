// The MIDI player's five commands, each naming the file between double quotes.
#include "shell/midi.h"

#include "platform/midi.h"
#include "platform/reset.h"

namespace {

int32_t SendThroughPlatform(std::string_view command, bool notify) {
    return plat::MciSendString(command, notify);
}

// Every command goes through this sender; the registered reset and a null passed to SetMidiSender
// both put the platform sender back.
TMidiSender gMidiSender = SendThroughPlatform;

void ResetMidiSender() { gMidiSender = SendThroughPlatform; }
TORVE_REGISTER_RESET(ResetMidiSender);

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Results are ignored: a missing file or device changes nothing here.
void Send(const std::string& command, bool notify = false) { gMidiSender(command, notify); }

}  // namespace

void SetMidiSender(TMidiSender sender) { gMidiSender = sender ? sender : SendThroughPlatform; }

TMCIMidi::TMCIMidi(TNotifyWindow notifyWindow)
    : NotifyWindow(notifyWindow), MediaFile(), Enabled(false), Looping(true), Playing(false) {}

TMCIMidi::~TMCIMidi() { Stop(); }

void TMCIMidi::Play(const std::string& fileName) {
    // The check comes before Stop, so a refused name leaves the current file playing and MediaFile
    // unchanged.
    if (fileName.find('"') != std::string::npos) return;
    Stop();
    MediaFile = fileName;
    // MediaFile is stored even while disabled, so a later SetEnabled(true) starts this file.
    if (!Enabled) return;
    Send("open " + Quoted(MediaFile));
    // A report is asked for only when a notify window exists; without one, MCINotify is never
    // reached and a play does not loop.
    Send("play " + Quoted(MediaFile) + " notify", NotifyWindow != 0);
    Playing = true;
}

void TMCIMidi::Stop() {
    // Playing guards stop and close, so a second Stop, or the destructor after a Stop, sends
    // nothing.
    if (!Playing) return;
    Send("stop " + Quoted(MediaFile));
    Send("close " + Quoted(MediaFile));
    Playing = false;
}

void TMCIMidi::SetEnabled(bool value) {
    if (value == Enabled) return;
    Enabled = value;
    if (Enabled) {
        Play(MediaFile);
    } else {
        Stop();
    }
}

void TMCIMidi::MCINotify(int32_t code) {
    if (!Enabled || code != plat::kMidiNotifySuccessful) return;
    // A loop rewinds the open file and plays it again without reopening it; Playing stays true.
    if (Looping) {
        Send("seek " + Quoted(MediaFile) + " to start");
        Send("play " + Quoted(MediaFile) + " notify", NotifyWindow != 0);
    } else {
        Stop();
    }
}
