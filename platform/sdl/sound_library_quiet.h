#pragma once
// Internal to platform/: SDL reaches a sound card through the ALSA library, which reports each of its own
// failures on stderr through a handler of its own: eight "ALSA lib ..." lines on a machine without a
// sound card, before SDL hands back the one reason the game prints ("no sound device (...)"). While a
// TQuietSoundLibrary lives, the library, where the machine has it, says nothing; when it ends, the
// library's own handler is back for the rest of the run. The library is opened at run time only to find
// that entry, never linked, so it is no build dependency.
namespace plat::detail {

class TQuietSoundLibrary {
public:
    TQuietSoundLibrary();
    ~TQuietSoundLibrary();
    TQuietSoundLibrary(const TQuietSoundLibrary&) = delete;
    TQuietSoundLibrary& operator=(const TQuietSoundLibrary&) = delete;
};

}  // namespace plat::detail
