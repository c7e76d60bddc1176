#pragma once
// Tweens: animate a property of a scene object over scaled game time.
//
//   Tween::LocalMoveY(popup, 1600, 1.2f).From();              // slides in from y 1600 to where it is
//   Tween::MoveY(coin, 10, 1).SetRelative().SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
//   Tween::Scale(button, 1.1f, 0.3f).OnComplete([this] { ... });
//
//   auto seq = Tween::Sequence(panel);
//   seq.AppendInterval(1).Append(Tween::Scale(star, 1, 0.5f)).SetEase(Ease::InBounce);
//
// Timing. The tween manager (a scene system) advances every tween once per frame, after Update and
// the routines, by the frame's scaled time. A tween created during a frame first moves in the next
// frame, so a 1 s tween built at game time T ends in the frame whose game time reaches T + 1.
// Tweens go on while their object is inactive.
//
// Values. The target ("to") value is fixed when the tween is built. The start value is read when
// the tween starts playing: when it is built, or, for a tween with a delay, when the delay ends;
// a tween inside a sequence reads it when the sequence reaches it. SetRelative() makes "to" an
// offset from that start value ("by" moves). From() turns the tween around: the value given as
// "to" becomes the start value and is applied at once, in the very call, and the tween then plays
// back to the value the property had (with SetRelative, the start is the current value plus "to").
// At the end a tween writes its end value exactly.
//
// Loops. SetLoops(n, Restart) plays start -> end n times. SetLoops(n, Yoyo) plays n round trips
// start -> end -> start, so it ends where it began; each way takes the tween's duration. n = -1
// loops for ever (the completion callback then never runs). The delay comes once, before the first
// loop.
//
// Several tweens may drive one property; they are advanced in creation order, so the newest write
// of the frame wins. A tween whose object (or component, for component tweens) is destroyed dies
// silently: no callback, endless tweens included. Completion callbacks run on the main thread
// inside the tween update; they may start or kill tweens and destroy objects.
//
// Handles are weak: copying or dropping a handle never affects the tween. A handle to a finished
// or killed tween (or an empty handle) ignores every call and reads inactive.
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/tween/Ease.hpp"

#include <functional>
#include <memory>

namespace maz {

class Component;
class GameObject;
class Scene;

namespace detail {
struct TweenCore;

// Property access for the component tweens below (field or getter/setter pair).
template <class C>
float ReadAlpha(const C& c) {
    if constexpr (requires { c.color.a; })
        return c.color.a;
    else
        return c.color().a;
}
template <class C>
void WriteAlpha(C& c, float a) {
    if constexpr (requires { c.color.a = a; }) {
        c.color.a = a;
    } else {
        Color col = c.color();
        col.a = a;
        c.SetColor(col);
    }
}
template <class C>
Vec2 ReadAnchored(const C& c) {
    if constexpr (requires { c.anchoredPosition.y; })
        return c.anchoredPosition;
    else
        return c.anchoredPosition();
}
template <class C>
void WriteAnchored(C& c, Vec2 p) {
    if constexpr (requires { c.anchoredPosition = p; })
        c.anchoredPosition = p;
    else
        c.SetAnchoredPosition(p);
}
} // namespace detail

enum class LoopType { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<detail::TweenCore>& core) : _core(core) {}

    TweenHandle& SetEase(Ease ease); // default Ease::OutQuad (sequences: Ease::Linear)
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The one completion callback: setting it again replaces the earlier one. It runs once, when
    // the last loop ends; never for a killed tween or one whose target was destroyed.
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& From();                            // property tweens only
    TweenHandle& SetRelative(bool relative = true); // property tweens only

    // Stops the tween where it is and forgets it; no callback.
    void Kill();
    // Not yet finished, killed or dead with its target (waiting in a delay or a sequence counts).
    bool IsActive() const;

    std::shared_ptr<detail::TweenCore> core() const { return _core.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> _core;
};

// A timeline of tweens, intervals and callbacks, played as one tween: it can have a delay, loops
// (a yoyo plays the timeline backwards, callbacks only fire forwards), an ease over the whole
// timeline and a completion callback. Tweens put into a sequence stop playing on their own. The
// sequence dies silently when the target of any of its tweens (or its own target) is destroyed.
// Tweens inside a sequence cannot loop for ever (an endless one plays one loop). Set a tween up
// (delay, loops) before adding it: its place and length on the timeline are fixed when it is added.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<detail::TweenCore>& core) : TweenHandle(core) {}

    SequenceHandle& Append(const TweenHandle& tween); // at the end of the timeline
    SequenceHandle& AppendInterval(float seconds);    // a pause at the end
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& Join(const TweenHandle& tween); // together with the last appended one
    SequenceHandle& Insert(float atSeconds, const TweenHandle& tween);
    SequenceHandle& InsertCallback(float atSeconds, std::function<void()> callback);
    float Duration() const; // one pass of the timeline, without delay and loops

    SequenceHandle& SetEase(Ease ease) {
        TweenHandle::SetEase(ease);
        return *this;
    }
    SequenceHandle& SetDelay(float seconds) {
        TweenHandle::SetDelay(seconds);
        return *this;
    }
    SequenceHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
        TweenHandle::SetLoops(loops, type);
        return *this;
    }
    SequenceHandle& OnComplete(std::function<void()> callback) {
        TweenHandle::OnComplete(std::move(callback));
        return *this;
    }
};

namespace Tween {

// World position.
TweenHandle Move(GameObject* target, Vec3 to, float duration);
TweenHandle MoveXY(GameObject* target, Vec2 to, float duration); // z stays
TweenHandle MoveX(GameObject* target, float to, float duration);
TweenHandle MoveY(GameObject* target, float to, float duration);
TweenHandle MoveZ(GameObject* target, float to, float duration);
// Local position.
TweenHandle LocalMove(GameObject* target, Vec3 to, float duration);
TweenHandle LocalMoveX(GameObject* target, float to, float duration);
TweenHandle LocalMoveY(GameObject* target, float to, float duration);
// Local scale: uniform (all three axes) or per axis.
TweenHandle Scale(GameObject* target, float to, float duration);
TweenHandle Scale(GameObject* target, Vec3 to, float duration);
TweenHandle ScaleX(GameObject* target, float to, float duration);
TweenHandle ScaleY(GameObject* target, float to, float duration);
// Local z rotation, degrees.
TweenHandle RotateZ(GameObject* target, float toDegrees, float duration);

// Any float: the getter reads the start value, the setter writes each step. The getter and setter
// are only called while the target lives: the object, or the component (the tween then dies with
// the component). A null target runs in the current scene until it ends or is killed.
using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;
TweenHandle Custom(GameObject* target, FloatGetter getter, FloatSetter setter, float to, float duration);
TweenHandle Custom(Component* target, FloatGetter getter, FloatSetter setter, float to, float duration);
// A plain value from -> to handed to onValue every step (counters, fill bars).
TweenHandle Float(GameObject* target, float from, float to, float duration, FloatSetter onValue);

// Alpha of anything with a colour: a SpriteRenderer or a UI Image (a `color` field, or
// color()/SetColor()). The tween dies with the component.
template <class C>
TweenHandle Fade(C* target, float toAlpha, float duration) {
    Ref<C> ref(target);
    return Custom(
        static_cast<Component*>(target), [ref] { return ref ? detail::ReadAlpha(*ref) : 0.0f; },
        [ref](float a) {
            if (C* c = ref.Get()) detail::WriteAlpha(*c, a);
        },
        toAlpha, duration);
}

// Anchored position of a UI rect transform (an `anchoredPosition` field, or
// anchoredPosition()/SetAnchoredPosition()). The tween dies with the component. The GameObject
// overloads use the object's RectTransform (none: a warning and an empty handle).
TweenHandle AnchorPosX(GameObject* target, float to, float duration);
TweenHandle AnchorPosY(GameObject* target, float to, float duration);
template <class RT>
TweenHandle AnchorPosY(RT* target, float to, float duration) {
    Ref<RT> ref(target);
    return Custom(
        static_cast<Component*>(target), [ref] { return ref ? detail::ReadAnchored(*ref).y : 0.0f; },
        [ref](float y) {
            if (RT* r = ref.Get()) {
                Vec2 p = detail::ReadAnchored(*r);
                p.y = y;
                detail::WriteAnchored(*r, p);
            }
        },
        to, duration);
}
template <class RT>
TweenHandle AnchorPosX(RT* target, float to, float duration) {
    Ref<RT> ref(target);
    return Custom(
        static_cast<Component*>(target), [ref] { return ref ? detail::ReadAnchored(*ref).x : 0.0f; },
        [ref](float x) {
            if (RT* r = ref.Get()) {
                Vec2 p = detail::ReadAnchored(*r);
                p.x = x;
                detail::WriteAnchored(*r, p);
            }
        },
        to, duration);
}

// Sequences. With a target, the sequence also dies when that object is destroyed.
SequenceHandle Sequence(Scene& scene);
SequenceHandle Sequence(GameObject* target);
SequenceHandle Sequence(); // in the current scene

// Kills every tween that animates the target (and those parts of sequences; the rest of such a
// sequence plays on, a sequence whose own target it is dies whole). No callbacks. Returns how many.
int Kill(GameObject* target);
bool IsTweening(GameObject* target);

} // namespace Tween

} // namespace maz
