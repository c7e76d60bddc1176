/*
 * Hands the game's ad, analytics, social and notification calls to static Java methods, and brings
 * what Java reports about videos back to the game. Outgoing calls go straight through one shared
 * JNI wrapper, which turns a missing method or a Java exception into a log line and a neutral
 * result. Incoming reports become closures in a queue guarded by a mutex. The rewarded video's
 * Update empties that queue and runs the closures on its callbacks, so no video result reaches the
 * game until Update is called.
 */
#include "engine/platform/android/AndroidSdks.hpp"

#ifdef __ANDROID__
#include "engine/platform/Log.hpp"

#include <SDL.h>
#include <jni.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

namespace maz {
namespace {

constexpr const char* kBridgeClass = "org/maz/game/MazSdks";

// Calls on the game's main thread, which SDL started from Java: its JNI environment finds the
// app's classes. A missing class or method is logged once and the call does nothing.
class Jni {
public:
    // The environment is fetched once and kept. JNI ties an environment to one thread, so the
    // first use of the bridge and the later ones must share a thread.
    Jni() : _env(static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv())) {
        if (!_env) return;
        jclass local = _env->FindClass(kBridgeClass);
        if (!local) {
            // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
            // until it is cleared.
            _env->ExceptionClear();
            Log::Error(std::string("sdk bridge: no class ") + kBridgeClass);
            return;
        }
        // FindClass gives a local reference that does not outlive the current native call. The
        // global one keeps the class usable for as long as the bridge exists.
        _class = static_cast<jclass>(_env->NewGlobalRef(local));
        _env->DeleteLocalRef(local);
    }
    Jni(const Jni&) = delete;
    Jni& operator=(const Jni&) = delete;

    // A null _class stands for both a missing environment and a missing class, so this one test
    // also protects the use of _env below. The signature is part of the lookup: "(I)V" finds only
    // an overload that takes an int and returns nothing.
    jmethodID Method(const char* name, const char* signature) {
        if (!_class) return nullptr;
        jmethodID m = _env->GetStaticMethodID(_class, name, signature);
        if (!m) {
            _env->ExceptionClear();
            Log::Error(std::string("sdk bridge: no method MazSdks.") + name + signature);
        }
        return m;
    }
    // The result is a local reference; the caller gives it back with Drop once the Java call is
    // done.
    jstring Text(const std::string& s) { return _env->NewStringUTF(s.c_str()); }

    // The arguments go through C varargs, so the compiler does not compare them with the
    // signature. Their types and order must match it by hand, as a mismatch is undefined
    // behaviour.
    template <class... A>
    void CallVoid(const char* name, const char* signature, A... args) {
        if (jmethodID m = Method(name, signature)) {
            _env->CallStaticVoidMethod(_class, m, args...);
            Check(name);
        }
    }
    template <class... A>
    bool CallBool(const char* name, const char* signature, A... args) {
        jmethodID m = Method(name, signature);
        if (!m) return false;
        const bool r = _env->CallStaticBooleanMethod(_class, m, args...) == JNI_TRUE;
        // Check comes first so that a pending exception is cleared even when r is false. After an
        // exception r means nothing, and the answer is false.
        return Check(name) && r;
    }
    template <class... A>
    int CallInt(const char* name, const char* signature, A... args) {
        jmethodID m = Method(name, signature);
        if (!m) return 0;
        const int r = _env->CallStaticIntMethod(_class, m, args...);
        // A missing method and an exception both give 0, so a caller cannot tell them from a real
        // 0.
        return Check(name) ? r : 0;
    }
    // Local references made for one call's arguments.
    void Drop(jobject o) {
        // Local references are otherwise freed only when control returns to Java. A long-running
        // native main loop would pile them up until the table overflows.
        if (o) _env->DeleteLocalRef(o);
    }

private:
    // Returns true when the last call did not throw. It must run after each Java call, before the
    // next JNI call, because a pending exception would spoil that one.
    bool Check(const char* name) {
        if (!_env->ExceptionCheck()) return true;
        _env->ExceptionClear();
        Log::Error(std::string("sdk bridge: MazSdks.") + name + " threw");
        return false;
    }

    JNIEnv* _env = nullptr;
    jclass _class = nullptr;
};

Jni& Bridge() {
    // Built at the first call, so the class lookup happens once per process and its outcome stays.
    static Jni jni;
    return jni;
}

// Reports from Java threads, delivered on the main thread.
std::mutex g_reportsMutex;
// Guarded by g_reportsMutex. Reports are kept in arrival order, so a video's events reach the game
// in the order they were queued.
std::deque<std::function<void(RewardedVideoCallbacks&)>> g_reports;

// Only stores the closure, so it may be called from whichever thread Java reports on. The closure
// must own what it captures, since it runs later on another thread.
void Report(std::function<void(RewardedVideoCallbacks&)> r) {
    std::lock_guard<std::mutex> lock(g_reportsMutex);
    g_reports.push_back(std::move(r));
}

// Copies the text so that it outlives the Java string. env must belong to the calling thread,
// which is why the native methods pass their own and not the bridge's. A null string, or
// characters that could not be fetched, gives an empty one.
std::string FromJava(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}

// Show and the other calls go out directly, while results come back through the report queue.
// Without regular Update calls the callbacks stay silent and the queue grows.
class AndroidRewardedVideo final : public IRewardedVideoSdk {
public:
    void Validate() override { Bridge().CallVoid("rewardedVideoValidate", "()V"); }
    void Init(const std::string& appKey, const std::string& rewardedUnitId) override {
        Jni& j = Bridge();
        jstring key = j.Text(appKey), unit = j.Text(rewardedUnitId);
        j.CallVoid("rewardedVideoInit", "(Ljava/lang/String;Ljava/lang/String;)V", key, unit);
        j.Drop(key);
        j.Drop(unit);
    }
    bool IsAvailable() const override { return Bridge().CallBool("rewardedVideoIsAvailable", "()Z"); }
    void Show(const std::string& placementName) override {
        Jni& j = Bridge();
        jstring placement = j.Text(placementName);
        // False covers three cases: Java refused, Java threw, or the method was not found. Each
        // one ends in showFailed at a later Update.
        const bool started = j.CallBool("rewardedVideoShow", "(Ljava/lang/String;)Z", placement);
        j.Drop(placement);
        // The name is captured by copy because the closure runs after this call has returned.
        if (!started) // the answer comes on the main thread, like every other report
            Report([placementName](RewardedVideoCallbacks& c) {
                if (c.showFailed) c.showFailed(placementName, "no video");
            });
    }
    void OnPause(bool paused) override {
        Bridge().CallVoid("rewardedVideoOnPause", "(Z)V", paused ? JNI_TRUE : JNI_FALSE);
    }
    void Update(float) override {
        std::deque<std::function<void(RewardedVideoCallbacks&)>> due;
        {
            // The lock is held only for the swap. A callback may call Show, which can queue a
            // report and take the same mutex again; running callbacks under the lock would then
            // deadlock. Reports queued meanwhile wait for the next Update.
            std::lock_guard<std::mutex> lock(g_reportsMutex);
            due.swap(g_reports);
        }
        for (auto& r : due)
            r(callbacks);
    }
};

class AndroidAnalytics final : public IAnalyticsSdk {
public:
    void Init() override { Bridge().CallVoid("analyticsInit", "()V"); }
    void ProgressionEvent(ProgressionStatus status, const std::string& name, int score) override {
        Jni& j = Bridge();
        jstring level = j.Text(name);
        // Java receives the status as a number: Start is 0 and every other status is 1.
        j.CallVoid("analyticsProgression", "(ILjava/lang/String;I)V",
                   status == ProgressionStatus::Start ? 0 : 1, level, score);
        j.Drop(level);
    }
};

class AndroidSocial final : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitialized) override {
        Bridge().CallVoid("socialInit", "()V");
        _initialized = true; // the stub is ready at once; a real SDK reports it through the queue
        // Called after the flag is set, so a callback that asks IsInitialized already gets true.
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { Bridge().CallVoid("socialActivateApp", "()V"); }
    void LogEvent(const std::string& name, float valueToSum, int level) override {
        Jni& j = Bridge();
        jstring event = j.Text(name);
        j.CallVoid("socialLogEvent", "(Ljava/lang/String;FI)V", event, valueToSum, level);
        j.Drop(event);
    }

private:
    bool _initialized = false;
};

class AndroidLocalNotifications final : public ILocalNotifications {
public:
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override {
        Jni& j = Bridge();
        jstring a = j.Text(id), b = j.Text(name), c = j.Text(description);
        j.CallVoid("notificationsRegisterChannel",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", a, b, c, importance);
        j.Drop(a);
        j.Drop(b);
        j.Drop(c);
    }
    int Send(const std::string& title, const std::string& text, int64_t fireLocalSeconds,
             const std::string& smallIcon) override {
        Jni& j = Bridge();
        jstring a = j.Text(title), b = j.Text(text), c = j.Text(smallIcon);
        // The id is 0 when the Java call failed. The time is cast to jlong because the J in the
        // signature reads a 64-bit value from the varargs.
        const int id =
            j.CallInt("notificationsSend", "(Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;)I", a, b,
                      static_cast<jlong>(fireLocalSeconds), c);
        j.Drop(a);
        j.Drop(b);
        j.Drop(c);
        return id;
    }
    void Cancel(int id) override { Bridge().CallVoid("notificationsCancel", "(I)V", id); }
};

} // namespace

// Each call makes a fresh set owned by the caller, but the sets share the one bridge and the one
// report queue.
PlatformSdks CreateAndroidSdks() {
    PlatformSdks sdks;
    sdks.rewardedVideo = std::make_unique<AndroidRewardedVideo>();
    sdks.analytics = std::make_unique<AndroidAnalytics>();
    sdks.social = std::make_unique<AndroidSocial>();
    sdks.notifications = std::make_unique<AndroidLocalNotifications>();
    return sdks;
}

} // namespace maz

// What a real ad network reports, from any thread (MazSdks' native methods).
extern "C" JNIEXPORT void JNICALL Java_org_maz_game_MazSdks_nativeRewarded(JNIEnv* env, jclass,
                                                                           jstring placement, jstring reward,
                                                                           jint amount) {
    // The strings are copied here because the jstring references end when this method returns,
    // long before the closure runs.
    std::string p = maz::FromJava(env, placement), r = maz::FromJava(env, reward);
    maz::Report([p, r, amount](maz::RewardedVideoCallbacks& c) {
        if (c.rewarded) c.rewarded(p, r, amount);
    });
}

// The JVM finds this function by its name, which spells out package, class and method. Renaming
// either side breaks the link.
extern "C" JNIEXPORT void JNICALL Java_org_maz_game_MazSdks_nativeShowFailed(JNIEnv* env, jclass,
                                                                             jstring placement,
                                                                             jstring reason) {
    std::string p = maz::FromJava(env, placement), r = maz::FromJava(env, reason);
    maz::Report([p, r](maz::RewardedVideoCallbacks& c) {
        if (c.showFailed) c.showFailed(p, r);
    });
}

extern "C" JNIEXPORT void JNICALL Java_org_maz_game_MazSdks_nativeVideoEvent(JNIEnv*, jclass, jint kind,
                                                                             jboolean available) {
    maz::Report([kind, available](maz::RewardedVideoCallbacks& c) {
        // The numbers are a contract with the Java caller and must change on both sides together.
        // available matters only for kind 5; an unknown kind is ignored.
        switch (kind) {
        case 0:
            if (c.opened) c.opened();
            break;
        case 1:
            if (c.started) c.started();
            break;
        case 2:
            if (c.ended) c.ended();
            break;
        case 3:
            if (c.closed) c.closed();
            break;
        case 4:
            if (c.clicked) c.clicked();
            break;
        case 5:
            if (c.availabilityChanged) c.availabilityChanged(available == JNI_TRUE);
            break;
        default:
            break;
        }
    });
}
#endif
