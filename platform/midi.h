#pragma once
// The MIDI player's command strings: one song device, driven by short text commands, whose end is
// reported through the message pump (SetMidiNotifyHandler in pump.h).
//
// Accepted, exactly (N is the text between the first two double quotes):
//   open "N"            opens N, a file name resolved in the current root like any asset
//   play "N"            plays from where the song stands, once
//   play "N" notify     the same, and reports its end
//   stop "N"            stops where it is
//   seek "N" to start   stops and rewinds
//   close "N"           stops and closes
// Every command but open needs N to name the open device (case-blind, '\' = '/'). Anything else is an
// error that changes nothing.
//
// Notification codes: a play with notify reports kMidiNotifySuccessful when the song plays to its end;
// a newer play with notify reports kMidiNotifySuperseded for the pending one; stop, seek, close and a
// play without notify report kMidiNotifyAborted for it. Stopping a song never reports it successful.
// A song at its end that is played again ends at once (seek to start first to hear it again).
//
// The windowed backend plays through SDL2_mixer on a device of its own, opened at the first open;
// headless runs keep the same device state without sound, and EndMidiSong stands in for a song's end.
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

constexpr int32_t kMidiNotifySuccessful = 1;
constexpr int32_t kMidiNotifySuperseded = 2;
constexpr int32_t kMidiNotifyAborted = 4;

// Error codes of MciSendString (0 = done).
enum MidiError : int32_t {
    kMidiOk = 0,
    kMidiErrorUnknownCommand = 261,  // not one of the accepted forms
    kMidiErrorHardware = 262,        // no sound device for songs
    kMidiErrorWrongDevice = 263,     // N does not name the open device
    kMidiErrorDeviceOpen = 265,      // open while a device is open
    kMidiErrorFileNotFound = 275,    // open: N names no file
    kMidiErrorMissingName = 292,     // open ""
    kMidiErrorNoClosingQuote = 294,  // a quote is missing
    kMidiErrorUnreadableFile = 296,  // open: the file is no song
};

// Runs one command. notify says whether a window listens: a "notify" command sent without one reports
// nothing (the pending report, if any, is still superseded).
int32_t MciSendString(std::string_view command, bool notify = false);

// State of the song device, for tests and diagnostics.
struct MidiStatus {
    bool open = false;
    std::string name;      // as given to open
    bool playing = false;  // sounding (not stopped, not at its end)
    bool atEnd = false;    // played to its end and not rewound
    bool notifyPending = false;
};
MidiStatus GetMidiStatus();

// Ends the playing song as if it had played to its end (headless runs and tests). False when no song
// was playing or the song plays through SDL2_mixer, whose own end counts.
bool EndMidiSong();

// Stops and closes the device and the sound device behind it (program exit).
void ShutdownMidi();

}  // namespace plat
