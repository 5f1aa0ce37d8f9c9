#pragma once
// Message servicing. Frame loops call PumpMessages once per frame (and while they wait); it dispatches
// the events that are due, in order, and returns the sticky application-exit request, which F4 or
// closing the window sets and every loop obeys.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

using KeyHandler = void (*)(uint8_t vk);
using MidiNotifyHandler = void (*)(int32_t code);

// The handler receives every key-down by virtual-key code (after the key state is updated).
void SetKeyHandler(KeyHandler handler);
// The handler receives the MIDI player's notifications (like a window message, between frames).
void SetMidiNotifyHandler(MidiNotifyHandler handler);

// Dispatches due events; returns true once an exit was requested (and every time after, until reset).
// A pump called from inside a handler dispatches nothing.
bool PumpMessages();
void RequestExit();
bool ExitRequested();

// Headless input script: one event a line, "<ms> key <VK> down|up", "<ms> joy <id> <x> <y> <bits>",
// "<ms> joy <id> off", "<ms> close"; '#' starts a comment. VK is decimal or 0x-hex. Events are
// dispatched by the pump once the virtual clock reaches their time, however many fall due at once. On
// a bad line returns false with an error naming the file and line and showing the line (cut short,
// control bytes escaped). A script file must be a regular file of at most kMaxScriptBytes.
inline constexpr size_t kMaxScriptBytes = size_t{4} << 20;
bool LoadInputScript(const std::string& path, std::string* error);
bool LoadInputScriptText(const std::string& text, const std::string& name, std::string* error);
// A script line as an error message shows it: at most 60 bytes, then "..."; control bytes, bytes above
// 126, quotes and backslashes as \xNN.
std::string ShownScriptLine(std::string_view line);

}  // namespace plat
