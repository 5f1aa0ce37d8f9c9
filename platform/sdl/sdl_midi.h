#pragma once
// Internal to platform/: the MIDI player's songs through SDL2_mixer, on a device of its own. Every call
// does nothing while the device is closed.
#include <cstdint>
#include <string>

namespace plat::detail {

// Opens SDL audio and events and the mixer device on first use; false (with one warning) without one.
bool SdlMidiOpenDevice();
void SdlMidiCloseDevice();
// Loads the song; false (with a warning naming the file) when it cannot be played.
bool SdlMidiLoad(const std::string& path);
void SdlMidiFree();
// Plays the loaded song once from its start; false when it does not start.
bool SdlMidiStart();
// Goes on after a pause; false when the song is no longer there to go on with.
bool SdlMidiResume();
void SdlMidiPause();
// Stops and rewinds. The mixer's end hook, which also runs for this, is not taken as the song's end.
void SdlMidiHalt();
// Sends a notification code to the message pump (any thread).
void SdlMidiPost(int32_t code);

// Defined by the player (midi.cpp): the song played to its end. Called on the audio thread.
void MidiSongFinished();

}  // namespace plat::detail
