// The MIDI player's command strings (see midi.h): the parser, the one song device and its
// notifications. The song's place and the pending notification are shared with the audio thread,
// which reports a song's end; no SDL2_mixer call is made while holding their lock.
#include "platform/midi.h"

#include <mutex>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_midi.h"

namespace plat {
namespace {

// None means no song is open. Headless marks a song opened under a headless backend, with no SDL
// calls; Sdl marks one loaded through SDL2_mixer.
enum class Engine : uint8_t { None, Headless, Sdl };
enum class Place : uint8_t { Start, Playing, Paused, End };
enum class Verb : uint8_t { Open, Play, Stop, Close, Seek };

// name views into the command text, so it is valid only during MciSendString.
struct Command {
    Verb verb = Verb::Open;
    std::string_view name;
    bool notify = false;
};

struct SongDevice {
    Engine engine = Engine::None;
    std::string name;
    Place place = Place::Start;
    bool pending = false;  // a play with notify waits for its report
};

// Guards gSong; the audio thread takes it in MidiSongFinished.
std::mutex gMidiMutex;
SongDevice gSong;

// Each verb with the text it accepts after the closing quote.
struct Form {
    std::string_view verb;
    Verb kind;
    std::string_view tail;
    bool notify;
};
// The two play forms differ only in their tail, and only " notify" sets notify.
constexpr Form kForms[] = {
    {"open", Verb::Open, "", false},       {"play", Verb::Play, "", false},
    {"play", Verb::Play, " notify", true}, {"stop", Verb::Stop, "", false},
    {"close", Verb::Close, "", false},     {"seek", Verb::Seek, " to start", false},
};

// Verbs are case-sensitive and followed by exactly one space before the opening quote; the tail
// must match exactly. For example, play "SONG.MID" notify gives head "play " and tail " notify",
// so the third form matches with name SONG.MID. No quote at all is an unknown command; a single
// quote is a missing closing quote.
int32_t Parse(std::string_view text, Command* out) {
    const size_t open = text.find('"');
    if (open == std::string_view::npos) return kMidiErrorUnknownCommand;
    const size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) return kMidiErrorNoClosingQuote;
    const std::string_view head = text.substr(0, open);
    const std::string_view tail = text.substr(close + 1);
    for (const Form& f : kForms) {
        if (head.size() == f.verb.size() + 1 && head.substr(0, f.verb.size()) == f.verb &&
            head.back() == ' ' && tail == f.tail) {
            out->verb = f.kind;
            out->name = text.substr(open + 1, close - open - 1);
            out->notify = f.notify;
            return kMidiOk;
        }
    }
    return kMidiErrorUnknownCommand;
}

// Maps "A\SONG.MID" and "a/song.mid" to the same characters.
char Fold(char c) {
    if (c == '\\') return '/';
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

// Names are file names: case-blind, either slash.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i])) return false;
    }
    return true;
}

// Call with gMidiMutex held.
void Post(Engine engine, int32_t code) {
    if (engine == Engine::Sdl) {
        detail::SdlMidiPost(code);
    } else {
        detail::PushMidiNotifyEvent(0, code);
    }
}

// Call with gMidiMutex held: a pending report ends with code.
void EndPending(int32_t code) {
    if (!gSong.pending) return;
    gSong.pending = false;
    Post(gSong.engine, code);
}

// Only one song at a time. On any failure gSong stays empty. The stored name is the caller's
// spelling, not the resolved path; later commands are matched against it with SameName.
int32_t Open(std::string_view name) {
    if (name.empty()) return kMidiErrorMissingName;
    if (gSong.engine != Engine::None) return kMidiErrorDeviceOpen;
    const std::optional<std::string> path = Resolve(Root::Current, name);
    if (!path) return kMidiErrorFileNotFound;
    Engine engine = Engine::Headless;
    if (!detail::ActiveBackend().headless) {
        if (!detail::SdlMidiOpenDevice()) return kMidiErrorHardware;
        if (!detail::SdlMidiLoad(*path)) return kMidiErrorUnreadableFile;
        engine = Engine::Sdl;
    }
    std::lock_guard<std::mutex> lock(gMidiMutex);
    gSong = SongDevice{engine, std::string(name), Place::Start, false};
    return kMidiOk;
}

// notifyWord is the command's " notify"; notifyTarget is the caller's flag. An earlier pending
// play is ended as superseded when this play asks for notice, else as aborted. A new report is
// pending only when both are set.
void Play(bool notifyWord, bool notifyTarget) {
    bool start = false;
    bool resume = false;
    {
        std::lock_guard<std::mutex> lock(gMidiMutex);
        EndPending(notifyWord ? kMidiNotifySuperseded : kMidiNotifyAborted);
        gSong.pending = notifyWord && notifyTarget;
        switch (gSong.place) {
            case Place::End: EndPending(kMidiNotifySuccessful); break;  // nothing left to play
            case Place::Playing: break;
            case Place::Start:
                gSong.place = Place::Playing;
                start = true;
                break;
            case Place::Paused:
                gSong.place = Place::Playing;
                resume = true;
                break;
        }
    }
    // The SDL calls come after the lock is released: MidiSongFinished takes gMidiMutex itself and
    // would block on a lock held here.
    if (gSong.engine != Engine::Sdl) return;
    // A song that will not start, or that ended while paused, is over at once.
    if ((start && !detail::SdlMidiStart()) || (resume && !detail::SdlMidiResume()))
        detail::MidiSongFinished();
}

// Only a playing song pauses. A stop at the start, paused or at the end only aborts a pending
// report.
void StopSong() {
    bool pause = false;
    {
        std::lock_guard<std::mutex> lock(gMidiMutex);
        EndPending(kMidiNotifyAborted);
        if (gSong.place == Place::Playing) {
            gSong.place = Place::Paused;
            pause = true;
        }
    }
    if (pause && gSong.engine == Engine::Sdl) detail::SdlMidiPause();
}

// The place becomes Start before the halt, so an end reported by that halt is ignored by
// MidiSongFinished.
void Rewind() {
    {
        std::lock_guard<std::mutex> lock(gMidiMutex);
        EndPending(kMidiNotifyAborted);
        gSong.place = Place::Start;
    }
    if (gSong.engine == Engine::Sdl) detail::SdlMidiHalt();
}

// With report false, as on shutdown, a pending play is dropped without any notification. The place
// is reset before the halt for the same reason as in Rewind.
void CloseSong(bool report) {
    const Engine engine = gSong.engine;
    {
        std::lock_guard<std::mutex> lock(gMidiMutex);
        if (report) EndPending(kMidiNotifyAborted);
        gSong.pending = false;
        gSong.place = Place::Start;
    }
    if (engine == Engine::Sdl) {
        detail::SdlMidiHalt();
        detail::SdlMidiFree();
    }
    std::lock_guard<std::mutex> lock(gMidiMutex);
    gSong = SongDevice{};
}

void ResetMidi() { ShutdownMidi(); }
TORVE_REGISTER_RESET(ResetMidi);

}  // namespace

namespace detail {

// Reached from the audio thread and from Play. Only a playing or paused song moves to End,
// reporting success to a pending play.
void MidiSongFinished() {
    std::lock_guard<std::mutex> lock(gMidiMutex);
    // A rewound or closed song has no end to report.
    if (gSong.place != Place::Playing && gSong.place != Place::Paused) return;
    gSong.place = Place::End;
    EndPending(kMidiNotifySuccessful);
}

}  // namespace detail

// Open is handled on its own. Every other verb needs an open device with the same name, so stop
// "OTHER.MID" while SONG.MID is open returns kMidiErrorWrongDevice.
int32_t MciSendString(std::string_view command, bool notify) {
    Command c;
    if (const int32_t error = Parse(command, &c); error != kMidiOk) return error;
    if (c.verb == Verb::Open) return Open(c.name);
    if (gSong.engine == Engine::None || !SameName(c.name, gSong.name)) return kMidiErrorWrongDevice;
    switch (c.verb) {
        case Verb::Play: Play(c.notify, notify); break;
        case Verb::Stop: StopSong(); break;
        case Verb::Seek: Rewind(); break;
        case Verb::Close: CloseSong(true); break;
        case Verb::Open: break;
    }
    return kMidiOk;
}

MidiStatus GetMidiStatus() {
    std::lock_guard<std::mutex> lock(gMidiMutex);
    MidiStatus s;
    s.open = gSong.engine != Engine::None;
    s.name = gSong.name;
    s.playing = gSong.place == Place::Playing;
    s.atEnd = gSong.place == Place::End;
    s.notifyPending = gSong.pending;
    return s;
}

// Ends a playing headless song as its last note would. The lock is released before
// MidiSongFinished, which takes it again.
bool EndMidiSong() {
    {
        std::lock_guard<std::mutex> lock(gMidiMutex);
        if (gSong.engine != Engine::Headless || gSong.place != Place::Playing) return false;
    }
    detail::MidiSongFinished();
    return true;
}

// The SDL device is closed even when no song is open.
void ShutdownMidi() {
    if (gSong.engine != Engine::None) CloseSong(false);
    detail::SdlMidiCloseDevice();
}

}  // namespace plat
