#pragma once
// The MIDI player: plays one media file through command strings and starts it again each time it has
// played through, on the notification the pump delivers. The game keeps one, MidiPlayer, for the time
// of the title loop.
#include <cstdint>
#include <string>
#include <string_view>

// Sends one command string; notify asks for a report when a play ends. The result is the device's
// error code (0 = done); the player ignores it.
using TMidiSender = int32_t (*)(std::string_view command, bool notify);
// Replaces the sender (tests record the commands); null restores the platform's MciSendString.
void SetMidiSender(TMidiSender sender);

// The window that receives the player's notifications; 0 means none (a play then asks for no report).
using TNotifyWindow = uint32_t;

class TMCIMidi {
public:
    explicit TMCIMidi(TNotifyWindow notifyWindow);
    virtual ~TMCIMidi();
    TMCIMidi(const TMCIMidi&) = delete;
    TMCIMidi& operator=(const TMCIMidi&) = delete;

    // Stops the current file, then opens and plays fileName while enabled. A name with a double quote
    // would break out of the quoted command and is refused: nothing changes.
    virtual void Play(const std::string& fileName);
    // Stops and closes the file when one is playing.
    void Stop();
    // On a change: enabled plays the current file, disabled stops it.
    void SetEnabled(bool value);
    // A notification: a play that ended successfully starts again from the beginning (or stops when not
    // looping); every other code is ignored.
    void MCINotify(int32_t code);

    TNotifyWindow NotifyWindow;
    std::string MediaFile;
    bool Enabled;
    bool Looping;
    bool Playing;
};

class TGameMCIMidi : public TMCIMidi {
public:
    using TMCIMidi::TMCIMidi;
};
