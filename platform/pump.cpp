// The event queue and message servicing. Backends and the input script push events; PumpMessages
// applies the due ones in order: key state and joysticks first, then the key handler, then close.
#include "platform/pump.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/reset.h"

namespace plat {
namespace {

enum class EventKind : uint8_t { Key, FocusLost, Joystick, JoystickOff, Close, MidiNotify };

struct Event {
    uint64_t atMs = 0;
    uint64_t sequence = 0;  // keeps events of one millisecond in the order they were queued
    EventKind kind = EventKind::Key;
    uint8_t vk = 0;
    bool down = false;
    bool fromDevice = false;  // the real keyboard (backend) rather than the script
    int id = 0;
    uint32_t x = 0, y = 0, buttons = 0;
    int32_t code = 0;
};

// A fixed ring holds a frame's events. A burst that does not fit (a script with thousands of events in
// one millisecond) waits in order in the overflow behind the ring, which is freed once it has drained:
// no event is ever dropped, and the usual frame allocates nothing.
constexpr int kQueueCapacity = 4096;
std::array<Event, kQueueCapacity> gQueue{};
int gQueueHead = 0;
int gQueueCount = 0;
std::vector<Event> gOverflow;
size_t gOverflowNext = 0;
uint64_t gNextSequence = 0;

// Script events wait here, sorted by time, and move to the queue as they fall due.
std::vector<Event> gScript;
size_t gScriptNext = 0;

KeyHandler gKeyHandler = nullptr;
MidiNotifyHandler gMidiNotifyHandler = nullptr;
bool gExitRequested = false;
bool gInsidePump = false;

void ResetPump() {
    gQueueHead = 0;
    gQueueCount = 0;
    std::vector<Event>().swap(gOverflow);
    gOverflowNext = 0;
    gNextSequence = 0;
    gScript.clear();
    gScriptNext = 0;
    gKeyHandler = nullptr;
    gMidiNotifyHandler = nullptr;
    gExitRequested = false;
    gInsidePump = false;
}
TORVE_REGISTER_RESET(ResetPump);

void PushToRing(const Event& e) {
    gQueue[(gQueueHead + gQueueCount) % kQueueCapacity] = e;
    ++gQueueCount;
}

void Enqueue(Event e) {
    e.sequence = gNextSequence++;
    // Once anything waits in the overflow, later events go behind it, so the order holds.
    if (gQueueCount == kQueueCapacity || gOverflowNext < gOverflow.size()) {
        gOverflow.push_back(e);
        return;
    }
    PushToRing(e);
}

// Takes the ring's oldest event and moves the overflow's oldest into the room it leaves.
Event PopOldest() {
    const Event e = gQueue[gQueueHead];
    gQueueHead = (gQueueHead + 1) % kQueueCapacity;
    --gQueueCount;
    if (gOverflowNext < gOverflow.size()) {
        PushToRing(gOverflow[gOverflowNext++]);
        if (gOverflowNext == gOverflow.size()) {
            std::vector<Event>().swap(gOverflow);
            gOverflowNext = 0;
        }
    }
    return e;
}

void Apply(const Event& e) {
    switch (e.kind) {
        case EventKind::Key:
            if (e.fromDevice) {
                detail::SetDeviceKeyState(e.vk, e.down);
            } else {
                SetKeyState(e.vk, e.down);
            }
            if (e.down && gKeyHandler) gKeyHandler(e.vk);
            break;
        case EventKind::FocusLost: detail::ReleaseDeviceKeys(); break;
        case EventKind::Joystick: SetJoystick(e.id, e.x, e.y, e.buttons); break;
        case EventKind::JoystickOff: RemoveJoystick(e.id); break;
        case EventKind::Close: gExitRequested = true; break;
        case EventKind::MidiNotify:
            if (gMidiNotifyHandler) gMidiNotifyHandler(e.code);
            break;
    }
}

bool ParseNumber(const std::string& word, uint64_t limit, uint64_t* out) {
    if (word.empty()) return false;
    char* end = nullptr;
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    if (!std::isdigit(static_cast<unsigned char>(word[0]))) return false;
    const unsigned long long v = std::strtoull(word.c_str(), &end, hex ? 16 : 10);
    if (*end != '\0' || v > limit) return false;
    *out = v;
    return true;
}

}  // namespace

std::string ShownScriptLine(std::string_view line) {
    constexpr size_t kShownBytes = 60;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (size_t i = 0; i < line.size() && i < kShownBytes; ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            shown += static_cast<char>(c);
        } else {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 15];
        }
    }
    if (line.size() > kShownBytes) shown += "...";
    return shown;
}

namespace {

bool ParseScriptLine(const std::string& line, Event* e, bool* empty) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    *empty = words.empty();
    if (words.empty()) return true;
    if (words.size() < 2) return false;
    uint64_t at = 0, a = 0, b = 0, c = 0, d = 0;
    if (!ParseNumber(words[0], UINT64_MAX / 2, &at)) return false;
    e->atMs = at;
    const std::string& verb = words[1];
    if (verb == "key" && words.size() == 4 && ParseNumber(words[2], 255, &a) &&
        (words[3] == "down" || words[3] == "up")) {
        e->kind = EventKind::Key;
        e->vk = static_cast<uint8_t>(a);
        e->down = words[3] == "down";
        return true;
    }
    if (verb == "joy" && words.size() == 4 && words[3] == "off" &&
        ParseNumber(words[2], kMaxJoysticks - 1, &a)) {
        e->kind = EventKind::JoystickOff;
        e->id = static_cast<int>(a);
        return true;
    }
    if (verb == "joy" && words.size() == 6 && ParseNumber(words[2], kMaxJoysticks - 1, &a) &&
        ParseNumber(words[3], 65535, &b) && ParseNumber(words[4], 65535, &c) &&
        ParseNumber(words[5], 511, &d)) {
        e->kind = EventKind::Joystick;
        e->id = static_cast<int>(a);
        e->x = static_cast<uint32_t>(b);
        e->y = static_cast<uint32_t>(c);
        e->buttons = static_cast<uint32_t>(d);
        return true;
    }
    if (verb == "close" && words.size() == 2) {
        e->kind = EventKind::Close;
        return true;
    }
    return false;
}

}  // namespace

namespace detail {

void PushKeyEvent(uint64_t atMs, uint8_t vk, bool down) {
    Event e;
    e.atMs = atMs;
    e.kind = EventKind::Key;
    e.vk = vk;
    e.down = down;
    e.fromDevice = true;
    Enqueue(e);
}

void PushFocusLostEvent(uint64_t atMs) {
    Event e;
    e.atMs = atMs;
    e.kind = EventKind::FocusLost;
    Enqueue(e);
}

void PushJoystickEvent(uint64_t atMs, int id, uint32_t x, uint32_t y, uint32_t buttons) {
    Event e;
    e.atMs = atMs;
    e.kind = EventKind::Joystick;
    e.id = id;
    e.x = x;
    e.y = y;
    e.buttons = buttons;
    Enqueue(e);
}

void PushJoystickOffEvent(uint64_t atMs, int id) {
    Event e;
    e.atMs = atMs;
    e.kind = EventKind::JoystickOff;
    e.id = id;
    Enqueue(e);
}

void PushCloseEvent(uint64_t atMs) {
    Event e;
    e.atMs = atMs;
    e.kind = EventKind::Close;
    Enqueue(e);
}

void PushMidiNotifyEvent(uint64_t atMs, int32_t code) {
    Event e;
    e.atMs = atMs;
    e.kind = EventKind::MidiNotify;
    e.code = code;
    Enqueue(e);
}

}  // namespace detail

void SetKeyHandler(KeyHandler handler) { gKeyHandler = handler; }
void SetMidiNotifyHandler(MidiNotifyHandler handler) { gMidiNotifyHandler = handler; }

bool PumpMessages() {
    if (gInsidePump) return gExitRequested;
    gInsidePump = true;
    detail::ActiveBackend().pollEvents();
    const uint64_t now = NowMs();
    // Script events that are due join the queue behind what the backend delivered.
    while (gScriptNext < gScript.size() && gScript[gScriptNext].atMs <= now) {
        Enqueue(gScript[gScriptNext++]);
    }
    // Dispatch due events in order; an event for later stays (with everything behind it).
    while (gQueueCount > 0) {
        const Event& e = gQueue[gQueueHead];
        if (e.atMs > now) break;
        Apply(PopOldest());
    }
    gInsidePump = false;
    return gExitRequested;
}

void RequestExit() { gExitRequested = true; }
bool ExitRequested() { return gExitRequested; }

bool LoadInputScriptText(const std::string& text, const std::string& name, std::string* error) {
    std::vector<Event> events;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Event e;
        bool empty = false;
        if (!ParseScriptLine(line, &e, &empty)) {
            if (error)
                *error = name + ":" + std::to_string(lineNumber) + ": bad input event \"" +
                         ShownScriptLine(line) + "\"";
            return false;
        }
        if (empty) continue;
        e.sequence = static_cast<uint64_t>(events.size());
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.atMs < b.atMs; });
    gScript = std::move(events);
    gScriptNext = 0;
    return true;
}

}  // namespace plat

namespace plat {

bool LoadInputScript(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!ReadRegularFile(path, kMaxScriptBytes, &bytes, &reason)) {
        if (error) *error = "cannot load the input script: " + reason;
        return false;
    }
    return LoadInputScriptText(std::string(bytes.begin(), bytes.end()), path, error);
}

}  // namespace plat
