#include "engine/platform/android/AndroidPlatform.hpp"

#ifdef __ANDROID__
#include <SDL.h>
#endif

namespace maz::AndroidPlatform {

void Prepare() {
#ifdef __ANDROID__
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The frame loop handles the background notice itself (it saves there), and blocks in the
    // event pump while the app is paused, as SDL does by default.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "1");
#endif
}

} // namespace maz::AndroidPlatform
