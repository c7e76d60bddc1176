#include "engine/platform/android/AndroidPlatform.hpp"

#ifdef __ANDROID__
#include <SDL.h>

namespace maz::AndroidPlatform {

void Prepare() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The frame loop handles the background notice itself (it saves there), and blocks in the
    // event pump while the app is paused, as SDL does by default.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "1");
}

} // namespace maz::AndroidPlatform
#endif
