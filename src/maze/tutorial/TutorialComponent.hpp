#pragma once
// The teaching levels' scripts. Each tutorial registers with the hub on its first frame; every
// signal of its zones runs one row of its table: clear the hints shown so far, put a speech bubble
// at a marker of the level, ring the doors, keys, levers, plates, blocks, water and portals the
// text talks about. Markers are found by slash path under the level ("Doors/TriggerDoor_1").
// Nothing here changes the rules of the maze.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/HubTargets.hpp"

#include <string>
#include <vector>

namespace maz {

class EventListener;
class GameObject;
class Routine;

class TutorialComponent : public Component, public IMazeTutorial {
    MAZ_COMPONENT(TutorialComponent, Component)
public:
    std::string CircleTemplate = "Maze/TutorialCircle";
    std::string dialog = "Maze/TutorialDialog";

    // The three operations of every tutorial; the base does nothing.
    void Start() override {}
    void ReceiveSignal(int /*signalID*/) override {}
    virtual void DoorOpened() {}

    // A circle put on a marked piece is its child, scaled down to ring a key or a block.
    static constexpr float kCircleOnScale = 0.6f;
};

// One step of a signal's row.
struct TutorialStep {
    enum class Op { Clear, Bubble, CircleAt, CircleOn, CircleBelow };
    Op op;
    const char* marker = "";
    const char* text = "";
};
struct TutorialRow {
    int signalID;
    std::vector<TutorialStep> steps;
};

// What the five scripts share: the hub registration, the hints they made, and the steps.
class TutorialScript : public TutorialComponent {
    MAZ_COMPONENT(TutorialScript, TutorialComponent)
public:
    Ref<GameObject> level; // the level's root; found above the tutorial when not set
    Ref<EventListener> _eventListener;
    std::vector<Ref<GameObject>> elements;

    void Start() override;
    void ReceiveSignal(int signalID) override;
    void DestroyElements();

protected:
    virtual const std::vector<TutorialRow>& Rows() const = 0;

private:
    Routine SignalRoutine(int signalID);
    void Run(const TutorialStep& step);
    GameObject* Marker(const char* path);
};

#define MAZ_TUTORIAL(N)                                                                                      \
    class Tutorial_##N : public TutorialScript {                                                             \
        MAZ_COMPONENT(Tutorial_##N, TutorialScript)                                                          \
    public:                                                                                                  \
        void DoorOpened() override;                                                                          \
        static const std::vector<TutorialRow>& Table();                                                      \
                                                                                                             \
    protected:                                                                                               \
        const std::vector<TutorialRow>& Rows() const override { return Table(); }                            \
    };
MAZ_TUTORIAL(1)
MAZ_TUTORIAL(2)
MAZ_TUTORIAL(3)
MAZ_TUTORIAL(4)
MAZ_TUTORIAL(5)
#undef MAZ_TUTORIAL

// The five scripts by number (1..5): the component added to a tutorial's object, or nullptr.
Component* AddTutorialScript(GameObject& g, int number);

} // namespace maz
