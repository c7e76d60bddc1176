// The entry point SDL's activity runs: SDL_main.h renames main to SDL_main, which SDL's Java side
// calls on the game's own thread. The game is the desktop one; only the platform start-up differs.
#include "app/App.hpp"
#include "engine/platform/android/AndroidPlatform.hpp"

#include <SDL_main.h>

int main(int argc, char* argv[]) {
    maz::AndroidPlatform::Prepare();
    return maz::RunApp(argc, argv);
}
