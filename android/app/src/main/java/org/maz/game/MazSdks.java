package org.maz.game;

import android.util.Log;

/**
 * The Java side of the game's SDK seams (src/engine/platform/android/AndroidSdks.cpp calls these
 * static methods from the game's main thread). Every method is a stub until the real SDK is
 * added here: no rewarded video is ever available, analytics, social events and notifications
 * are only logged. A real ad network reports through the native methods, from any thread; the
 * game queues the reports and handles them on its main thread.
 */
public final class MazSdks {
    private static final String TAG = "MAZ";
    private static int nextNotificationId = 1;

    private MazSdks() {}

    // --- rewarded video (IRewardedVideoSdk) ---
    public static void rewardedVideoValidate() { Log.i(TAG, "rewarded video: stub, no ad network"); }
    public static void rewardedVideoInit(String appKey, String rewardedUnitId) {
        Log.i(TAG, "rewarded video: init " + appKey + " / " + rewardedUnitId + " (stub)");
    }
    public static boolean rewardedVideoIsAvailable() { return false; }
    /** True when a video starts; false reports a failed show for the placement. */
    public static boolean rewardedVideoShow(String placementName) {
        Log.i(TAG, "rewarded video: no video for " + placementName + " (stub)");
        return false;
    }
    public static void rewardedVideoOnPause(boolean paused) {}

    // --- analytics (IAnalyticsSdk); status 0 start, 1 complete ---
    public static void analyticsInit() { Log.i(TAG, "analytics: init (stub)"); }
    public static void analyticsProgression(int status, String name, int score) {
        Log.i(TAG, "analytics: " + (status == 0 ? "start " : "complete ") + name + " score " + score);
    }

    // --- social app events (ISocialSdk) ---
    public static void socialInit() { Log.i(TAG, "social: init (stub)"); }
    public static void socialActivateApp() { Log.i(TAG, "social: activate app (stub)"); }
    public static void socialLogEvent(String name, float valueToSum, int level) {
        Log.i(TAG, "social: " + name + " " + valueToSum + " level " + level);
    }

    // --- local notifications (ILocalNotifications) ---
    public static void notificationsRegisterChannel(String id, String name, String description, int importance) {
        Log.i(TAG, "notifications: channel " + id + " (" + name + ", importance " + importance + ") (stub)");
    }
    /** Schedules a notification at fireLocalSeconds (local time, seconds); returns its id. */
    public static synchronized int notificationsSend(String title, String text, long fireLocalSeconds, String smallIcon) {
        int id = nextNotificationId++;
        Log.i(TAG, "notifications: #" + id + " \"" + title + "\" at local " + fireLocalSeconds + " (stub)");
        return id;
    }
    public static void notificationsCancel(int id) { Log.i(TAG, "notifications: cancel #" + id + " (stub)"); }

    // --- what a real ad network reports (any thread) ---
    /** kind: 0 opened, 1 started, 2 ended, 3 closed, 4 clicked, 5 availability changed (available). */
    public static native void nativeVideoEvent(int kind, boolean available);
    public static native void nativeRewarded(String placementName, String rewardName, int amount);
    public static native void nativeShowFailed(String placementName, String reason);
}
