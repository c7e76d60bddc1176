#include "engine/platform/SystemBack.hpp"

#ifdef __ANDROID__
#include <SDL.h>
#endif

namespace maz {

void SystemBack() {
#ifdef __ANDROID__
    SDL_AndroidBackButton(); // the activity's own back behaviour
#endif
}

} // namespace maz
