#pragma once
// The scene system that plays every tween of a scene: scene.System<TweenManager>(). Game code
// normally goes through the Tween:: functions (Tween.hpp), which find it from the target's scene.
#include "engine/core/Scene.hpp"

#include <memory>
#include <vector>

namespace maz {

namespace detail {
struct TweenCore;
}

class TweenManager : public SceneSystem {
public:
    static constexpr int kSystemOrder = SystemOrder::Tweens;
    explicit TweenManager(Scene& scene);
    ~TweenManager() override;

    void AfterUpdate(float dt) override;

    // Kills the tweens that animate the target (see Tween::Kill). Returns how many.
    int Kill(const GameObject* target);
    int KillAll();
    bool IsTweening(const GameObject* target) const;
    size_t activeCount() const; // playing on their own (sequences count once)

    // Engine use: starts playing a freshly built tween.
    void Add(std::shared_ptr<detail::TweenCore> tween);

private:
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

} // namespace maz
