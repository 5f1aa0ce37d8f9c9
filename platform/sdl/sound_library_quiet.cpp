#include "platform/sdl/sound_library_quiet.h"

#include "platform/dynamic_library.h"

namespace plat::detail {
namespace {

// The library's error handler and its setter (snd_lib_error_handler_t, snd_lib_error_set_handler);
// a null handler puts the library's own one back.
using TErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                               ...);
using TSetErrorHandler = int (*)(TErrorHandler handler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

// The setter, or null where the library or the entry is missing. The library stays open for the rest of
// the run: SDL opens and closes it around each device, and this keeps it from being loaded anew each time.
TSetErrorHandler ErrorHandlerSetter() {
    static const TSetErrorHandler setter = [] {
        TSetErrorHandler entry = nullptr;
        if (void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
            FindSymbol(library, "snd_lib_error_set_handler", &entry);
        }
        return entry;
    }();
    return setter;
}

}  // namespace

TQuietSoundLibrary::TQuietSoundLibrary() {
    if (const TSetErrorHandler set = ErrorHandlerSetter()) set(SayNothing);
}

TQuietSoundLibrary::~TQuietSoundLibrary() {
    if (const TSetErrorHandler set = ErrorHandlerSetter()) set(nullptr);
}

}  // namespace plat::detail
