#include "engine/platform/AppPlatform.hpp"

#include "engine/platform/Log.hpp"
#include "engine/resources/Resources.hpp"

#include <SDL.h>

#include <ctime>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace maz::AppPlatform {

namespace {
bool g_audio = false;
}

bool Init(bool headless) {
#ifdef __GLIBC__
    // Pictures (megabytes each) are decoded on worker threads and freed on the main thread. glibc
    // would serve them from per-thread heaps that keep what is freed (its mmap threshold rises
    // after the first big free); a fixed threshold maps each one and gives it back when it goes.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    if (headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0); // 0: keep a value the caller set
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    g_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!g_audio) Log::Info(std::string("no audio: ") + SDL_GetError());
    return true;
}

void Shutdown() {
    Resources::StopDecoding(); // no worker may be reading a file while SDL goes
    g_audio = false;
    SDL_Quit();
}

bool AudioAvailable() {
    return g_audio;
}

std::string DefaultPrefsPath() {
    char* folder = SDL_GetPrefPath("MAZ", "maz");
    if (!folder) {
        Log::Warning(std::string("no preference folder, using the working folder: ") + SDL_GetError());
        return "prefs.json";
    }
    std::string path = std::string(folder) + "prefs.json";
    SDL_free(folder);
    return path;
}

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

uint64_t RunSeed() {
    return SDL_GetPerformanceCounter() ^ (static_cast<uint64_t>(std::time(nullptr)) << 20);
}

} // namespace maz::AppPlatform
