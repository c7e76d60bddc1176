#pragma once
// The back button where the game has no way back of its own: hands it to the system, which on
// Android takes the app to the background as it does for any app (the game saves on that pause
// notice). The desktop has no such button, so nothing happens there.
namespace maz {
void SystemBack();
} // namespace maz
