#pragma once
// One goal of the running match in the goal-based header: the goal's item icon ("ImageResource"),
// the count still missing ("BackgroundAmount.Amount") and, once the goal is reached, a check
// ("BackgroundAmount.Image") and five pulses.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class EventDispatcher;
class Image;
class Text;

class MatchHeaderGoalSlotComponent : public Component {
    MAZ_COMPONENT(MatchHeaderGoalSlotComponent, Component)
public:
    static constexpr int FinishedPulses = 5;

    int goalId = 0; // set by the header

    void Start() override;
    void OnDestroy() override;
    void UpdateAmount();
    void OnGoalUpdated(const MatchGoalUpdatedEvent& e);
    void OnGoalFinished(const MatchGoalFinishedEvent& e);

private:
    Ref<Image> imageResource;
    Ref<Text> textAmount;
    Ref<GameObject> imageChecked;
    EventDispatcher* _events = nullptr;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
