package org.maz.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, running the native library "main" (app/jni/CMakeLists.txt).
 * SDL2 is its own shared library; SDL2_image, SDL2_ttf, SDL2_mixer and Box2D are linked into
 * main. Everything else (portrait, the back button, where the prefs live, saving on pause)
 * is set up by the game's own start-up code (src/engine/platform/android/AndroidPlatform.cpp).
 */
public class MazActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
