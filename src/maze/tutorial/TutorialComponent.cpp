/*
 * Turns signal numbers into on-screen hints. Start finds the level root and registers the script
 * with the hub, after which a signal starts a routine that looks up the matching rows in the
 * script's static table and passes their steps to Run. Run resolves a marker under the level,
 * creates a bubble or circle there and records it in `elements`, the list a Clear step later
 * destroys. The level root has to be known before the first signal, because marker lookups start
 * from it.
 */
#include "maze/tutorial/TutorialComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/EventListener.hpp"
#include "maze/MAZLevelComponent.hpp"
#include "maze/tutorial/TutorialDialogComponent.hpp"

namespace maz {

using Op = TutorialStep::Op;

void TutorialScript::Start() {
    // A level set beforehand is kept; otherwise the nearest MAZLevelComponent found by the parent
    // search supplies it. If neither exists, `level` stays null and only Clear steps have an
    // effect.
    if (!level)
        if (auto* root = gameObject().GetComponentInParent<MAZLevelComponent>()) level = &root->gameObject();
    // Without a tagged hub object or its EventListener the script still starts, but it is not
    // registered there.
    if (GameObject* hub = scene().FindWithTag(Tags::EventListener)) {
        _eventListener = hub->GetComponent<EventListener>();
        if (EventListener* e = _eventListener.Get()) e->RegisterTutorial(this);
    }
    // The list is emptied without destroying anything, so the script starts with no hints to its
    // name.
    elements.clear();
    DoorOpened();
}

void TutorialScript::ReceiveSignal(int signalID) {
    StartRoutine(SignalRoutine(signalID));
}

// The id is taken by value, so the coroutine holds its own copy. Rows are searched to the end
// rather than stopping at the first match, so rows sharing an id would run in table order; an id
// with no row shows nothing and clears nothing.
Routine TutorialScript::SignalRoutine(int signalID) {
    for (const TutorialRow& row : Rows())
        if (row.signalID == signalID)
            for (const TutorialStep& step : row.steps)
                Run(step);
    // The only suspension point comes after the steps, so a row's Clear and the hints that replace
    // it are handled without a frame between them.
    co_await NextFrame();
}

// The handles stay in `elements` after this call. A later Clear walks over them again and skips
// those whose Get() gives null.
void TutorialScript::DestroyElements() {
    for (auto& e : elements)
        if (GameObject* g = e.Get()) scene().Destroy(g);
}

// A missing level root and a missing path both end in the same warning and a null result. Run then
// skips that one step, and the rest of the row goes on.
GameObject* TutorialScript::Marker(const char* path) {
    GameObject* root = level.Get();
    GameObject* m = root ? root->FindPath(path) : nullptr;
    if (!m)
        Log::Warning(std::string("MAZ: tutorial ") + gameObject().name() + ": no marker \"" + path + "\"");
    return m;
}

void TutorialScript::Run(const TutorialStep& step) {
    // Clear is handled before the lookup because it names no marker; going further would tie the
    // clean-up to finding one.
    if (step.op == Op::Clear) {
        DestroyElements();
        return;
    }
    GameObject* root = level.Get();
    GameObject* marker = Marker(step.marker);
    if (!root || !marker) return;
    // The position is read once here, so bubbles and unparented circles stay where the marker was
    // at this moment even if it moves later.
    Vec3 at = marker->transform().position();
    GameObject* made = nullptr;
    switch (step.op) {
    case Op::Bubble:
        // The bubble is parented to the level root, not the marker, and is then moved to the
        // marker's position. If the template has no dialog component the bubble still appears and
        // is still recorded, only without the step's text.
        made = scene().Instantiate(dialog, root);
        if (made) {
            made->transform().SetPosition(at);
            if (auto* d = made->GetComponent<TutorialDialogComponent>()) d->SetText(step.text);
        }
        break;
    case Op::CircleAt:
    case Op::CircleBelow:
        made = scene().Instantiate(CircleTemplate, root);
        // CircleBelow lowers the circle by one unit: a marker at (2, 5, 0) gives (2, 4, 0), while
        // CircleAt keeps (2, 5, 0).
        if (made) made->transform().SetPosition(step.op == Op::CircleBelow ? Vec3{at.x, at.y - 1, at.z} : at);
        break;
    case Op::CircleOn:
        // Being a child of the marker, this circle follows a key or block that is moved. Its 0.6
        // scale is local, so the marker's own scale multiplies it: under a marker scaled to 2 the
        // ring ends up at 1.2.
        made = scene().Instantiate(CircleTemplate, marker);
        if (made) {
            made->transform().SetPosition(at);
            made->transform().SetLocalScale({kCircleOnScale, kCircleOnScale, 1});
        }
        break;
    // Already handled by the early return above; the case is here so that the switch names every
    // Op.
    case Op::Clear:
        break;
    }
    // Only objects that were really created are recorded, which is what lets the next Clear find
    // them.
    if (made) elements.push_back(made);
}

// Numbers outside 1 to 5 add nothing and give nullptr, so callers must check the result. A new
// tutorial needs a case here as well as its class and table.
Component* AddTutorialScript(GameObject& g, int number) {
    switch (number) {
    case 1:
        return g.AddComponent<Tutorial_1>();
    case 2:
        return g.AddComponent<Tutorial_2>();
    case 3:
        return g.AddComponent<Tutorial_3>();
    case 4:
        return g.AddComponent<Tutorial_4>();
    case 5:
        return g.AddComponent<Tutorial_5>();
    default:
        return nullptr;
    }
}

// --- the five scripts ---

namespace {
// These helpers keep the tables short. Fields a step does not use, such as the text of a circle,
// keep the defaults from TutorialStep.
TutorialStep Clear() {
    return {Op::Clear};
}
TutorialStep Bubble(const char* marker, const char* text) {
    return {Op::Bubble, marker, text};
}
TutorialStep At(const char* marker) {
    return {Op::CircleAt, marker};
}
TutorialStep On(const char* marker) {
    return {Op::CircleOn, marker};
}
TutorialStep Below(const char* marker) {
    return {Op::CircleBelow, marker};
}
} // namespace

// Called at the end of Start, once the hub registration has been attempted, and not in answer to a
// signal. It only writes a log line.
void Tutorial_1::DoorOpened() {
    Log::Info("Tutorial_1: DoorOpened");
}
void Tutorial_2::DoorOpened() {
    Log::Info("Tutorial_2: DoorOpened");
}
void Tutorial_3::DoorOpened() {
    Log::Info("Tutorial_3: DoorOpened");
}
void Tutorial_4::DoorOpened() {
    Log::Info("Tutorial_4: DoorOpened");
}
void Tutorial_5::DoorOpened() {}

// The table is a function-local static: built on the first call, then shared by all instances, so
// the references handed out stay valid while a routine walks them. Row 1 has no Clear because it
// is the opening hint, and row 4 shows rings without a bubble.
const std::vector<TutorialRow>& Tutorial_1::Table() {
    static const std::vector<TutorialRow> rows = {
        {1,
         {At("Doors/TriggerDoor_1"),
          Bubble("TutorialText/Text_1",
                 "Escape the maze to find your way back to your princess! \n  \n Use the "
                 "controller and walk through the door.")}},
        {2,
         {Clear(), Bubble("TutorialText/Text_2", "Some doors need to be unlocked by colored keys."),
          On("Keys/Key_1"), On("Keys/Key_2"), At("Doors/TriggerDoor_2")}},
        {3,
         {Clear(), Bubble("TutorialText/Text_3", "Colored levers are used to open certain doors."),
          At("Lever/Lever"), At("Doors/TriggerDoor_3")}},
        {4, {Clear(), On("Keys/Key_3"), On("Keys/Key_4"), On("Keys/Key_5")}},
    };
    return rows;
}

// Rows 3 and 4 place their bubbles at the same marker, Text_2. The Clear that opens row 4 keeps
// the two from overlapping.
const std::vector<TutorialRow>& Tutorial_2::Table() {
    static const std::vector<TutorialRow> rows = {
        {1,
         {At("Doors/TriggerDoor_1"), On("Keys/Key_1"),
          Bubble("TutorialText/Text_0", "Some levers need a key as well. Collect the key first.")}},
        {2,
         {Clear(),
          Bubble("TutorialText/Text_1", "Plates need a block to open a door. \n Touch the block and drop it "
                                        "on the plate using the DROP "
                                        "button."),
          At("Blocks/Block_1")}},
        {3, {Clear(), Bubble("TutorialText/Text_2", "Walk through the door."), At("Doors/TriggerDoor_2")}},
        {4,
         {Clear(),
          Bubble("TutorialText/Text_2", "The color of a door tells you which plate or lever you should use."),
          At("Doors/TriggerDoor_3"), At("TriggerPlates/ContactTriggerPlate_2")}},
        {5, {Clear(), Bubble("TutorialText/Text_4", "Well done! \n Collect the last keys to get out!")}},
    };
    return rows;
}

// Ids start at 0 here, unlike in the first two tables; 0 is an ordinary signal, not a sign for
// none.
const std::vector<TutorialRow>& Tutorial_3::Table() {
    static const std::vector<TutorialRow> rows = {
        {0, {Bubble("TutorialText/Text_0", "Find the grey key."), At("Keys/Key_1")}},
        {1,
         {Clear(), Bubble("TutorialText/Text_1", "Open the left door with your grey key."),
          At("Doors/TriggerDoor_1")}},
        {2,
         {Clear(), Bubble("TutorialText/Text_2", "Use the purple key to open the door on the right."),
          At("Keys/Key_2"), At("Doors/TriggerDoor_2")}},
        {3,
         {Clear(), Bubble("TutorialText/Text_3", "Pull the green lever and find the green exit door."),
          At("Lever/Lever"), At("Doors/TriggerDoor_3")}},
    };
    return rows;
}

// Step order within a row matters only for Clear, which must come first: placed later, it would
// also destroy the hints its own row had just made.
const std::vector<TutorialRow>& Tutorial_4::Table() {
    static const std::vector<TutorialRow> rows = {
        {0,
         {Bubble("TutorialText/Text_0", "Find the red trigger plate to open the red door."),
          At("TriggerPlates/ContactTriggerPlate"), On("Blocks/Block")}},
        {1,
         {Clear(), Bubble("TutorialText/Text_1", "Find the blue lever to open the next door."),
          At("Lever/Lever")}},
        {2,
         {Clear(), Bubble("TutorialText/Text_2", "Find the blue door."), On("Keys/Key_2"),
          At("Doors/TriggerDoor_2")}},
        {3, {Clear(), Bubble("TutorialText/Text_3", "Find the green key."), On("Keys/Key_3")}},
        {4,
         {Clear(),
          Bubble("TutorialText/Text_4", "Find the green door. Use your 2 fingers to zoom in and out."),
          At("Doors/TriggerDoor_3")}},
    };
    return rows;
}

// Portals use Below, so their ring sits one unit under the marker. Rows 2 and 3 both ring
// Portal_1: the first ring is destroyed and a new one made when the text changes.
const std::vector<TutorialRow>& Tutorial_5::Table() {
    static const std::vector<TutorialRow> rows = {
        {0,
         {Bubble("TutorialText/Text_0", "You can also use blocks to fill water holes. Pick the block up and "
                                        "place it close to the water."),
          At("Water/Water_1"), At("Blocks/Block_1")}},
        {1,
         {Clear(), Bubble("TutorialText/Text_1", "Well done! Do it once more."), At("Water/Water_2"),
          At("Blocks/Block_2")}},
        {2,
         {Clear(),
          Bubble("TutorialText/Text_2",
                 "This is a portal that moves you to different places. Go ahead and step on it."),
          Below("Transporter/Portal_1")}},
        {3,
         {Clear(), Bubble("TutorialText/Text_3", "Stay on the portal for a while to activate it."),
          Below("Transporter/Portal_1")}},
        {4, {Clear(), Bubble("TutorialText/Text_4", "Well done!"), At("Doors/TriggerDoor_Horizontal_2")}},
        {5,
         {Clear(), Bubble("TutorialText/Text_5", "Find the two keys to use the portal."), At("Keys/Key_1"),
          At("Keys/Key_2"), Below("Transporter/Portal_3")}},
        {6,
         {Clear(), Bubble("TutorialText/Text_6", "Excellent job! Let's exit the maze."),
          At("Doors/TriggerDoor_Vertical_1")}},
    };
    return rows;
}

} // namespace maz
