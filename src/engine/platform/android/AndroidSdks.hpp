#pragma once
// The SDK seams of the Android build: the same interfaces the desktop stand-ins implement, each
// call handed over JNI to the static methods of org.maz.game.MazSdks
// (android/app/src/main/java/org/maz/game/MazSdks.java). Those are stubs until the real SDKs are
// added there: no video is ever available (a show fails at once with "no video"), analytics and
// social events and notifications are only logged. Reports the Java side makes (a video's reward,
// a failed show) arrive on Java threads through MazSdks' native methods, wait in a queue and are
// delivered on the main thread in IRewardedVideoSdk::Update, as the interface asks.
// Desktop builds compile none of this.
#include "engine/sdk/PlatformSdks.hpp"

namespace maz {

PlatformSdks CreateAndroidSdks();

} // namespace maz
