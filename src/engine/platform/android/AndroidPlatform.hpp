#pragma once
// The Android build's start-up (android/app/jni/src/AndroidMain.cpp calls Prepare before the game
// runs; elsewhere it does nothing).
//   - the screen stays portrait (the manifest locks the activity; SDL is told the same, so it
//     never asks for another orientation);
//   - the back button reaches the game as a key (Input::kBackKey) instead of closing the
//     activity; the game hands it back to the system where it has no way back (SystemBack);
//   - the preference file lives in the app's internal storage: SDL's pref path is that folder on
//     Android, so the default prefs path needs nothing else.
namespace maz::AndroidPlatform {
void Prepare();
} // namespace maz::AndroidPlatform
