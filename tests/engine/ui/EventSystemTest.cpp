// Hit testing across canvases and the click, press, drag and release rules.
#include "UiTestSupport.hpp"

#include <string>
#include <vector>

using namespace maz;
using maz::test::UiFixture;

namespace {

constexpr Vec2 kCentre{540, 960};

struct EventSystemTest : UiFixture {};

TEST_F(EventSystemTest, TopmostTargetAcrossCanvasesBySortOrderThenRaycastFlagThenActivity) {
    // The popup canvas is created first but sorts higher, so it wins over the later one.
    Canvas* popup = MakeCanvas("Popup", 10);
    Canvas* hud = MakeCanvas("Hud", 0);
    int popupClicks = 0, hudClicks = 0;
    GameObject* panel = MakeElement("Panel", &popup->gameObject(), {0, 0}, {800, 800});
    Button* popupButton = MakeButton("PopupButton", panel, {0, 0}, {400, 200}, &popupClicks);
    MakeButton("HudButton", &hud->gameObject(), {0, 0}, {400, 200}, &hudClicks);

    auto& es = scene.System<EventSystem>();
    EXPECT_EQ(es.Raycast(kCentre).object, &popupButton->gameObject());
    Tap(kCentre);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(hudClicks, 0);

    // An image that is no raycast target lets the click through to what is below.
    popupButton->gameObject().GetComponent<Image>()->raycastTarget = false;
    Tap(kCentre);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(hudClicks, 1);

    // Nor does a disabled image.
    popupButton->gameObject().GetComponent<Image>()->raycastTarget = true;
    popupButton->gameObject().GetComponent<Image>()->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(hudClicks, 2);
    popupButton->gameObject().GetComponent<Image>()->SetEnabled(true);

    // An inactive panel takes no clicks, nor does anything inside it.
    panel->SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(hudClicks, 3);

    // A disabled canvas hides its whole tree from hits.
    panel->SetActive(true);
    popup->SetEnabled(false);
    Tap(kCentre);
    EXPECT_EQ(hudClicks, 4);
}

TEST_F(EventSystemTest, WithinACanvasLaterSiblingsAndChildrenAreOnTop) {
    Canvas* c = MakeCanvas("Canvas", 0);
    GameObject* first = &MakeImage("First", &c->gameObject(), {0, 0}, {400, 400})->gameObject();
    GameObject* second = &MakeImage("Second", &c->gameObject(), {100, 0}, {400, 400})->gameObject();
    GameObject* child = &MakeImage("Child", first, {-150, 0}, {50, 50})->gameObject();
    auto& es = scene.System<EventSystem>();
    EXPECT_EQ(es.Raycast({540, 960}).object, second); // both cover it: the later sibling
    EXPECT_EQ(es.Raycast({350, 960}).object, first);  // only the first covers it
    EXPECT_EQ(es.Raycast({390, 960}).object, child);  // the child lies over its parent
    EXPECT_FALSE(es.Raycast({100, 100}));             // nothing there

    // A nested canvas with a lower sort order goes under its parent canvas's other elements.
    Canvas* nested = MakeCanvas("Nested", -5, &c->gameObject());
    GameObject* low = &MakeImage("Low", &nested->gameObject(), {0, 0}, {1000, 1000})->gameObject();
    EXPECT_EQ(es.Raycast({540, 960}).object, second);
    EXPECT_EQ(es.Raycast({540, 1400}).object, low);
    nested->overrideSorting = false; // now it is drawn with its parent, after the earlier siblings
    EXPECT_EQ(es.Raycast({540, 960}).object, low);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButtonAndGoesToTheNearestButton) {
    Canvas* c = MakeCanvas("Canvas", 0);
    int outerClicks = 0, innerClicks = 0, otherClicks = 0;
    Button* outer = MakeButton("Outer", &c->gameObject(), {0, 0}, {800, 800}, &outerClicks);
    Button* inner = MakeButton("Inner", &outer->gameObject(), {0, 0}, {200, 200}, &innerClicks);
    MakeImage("Label", &inner->gameObject(), {0, 0}, {100, 50}); // a raycast target without a button
    MakeButton("Other", &c->gameObject(), {0, -700}, {200, 200}, &otherClicks);

    Tap(kCentre); // on the label: bubbles to Inner and stops there
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(outerClicks, 0);

    Tap({540 + 300, 960}); // on Outer only
    EXPECT_EQ(outerClicks, 1);

    // Pressed on Inner, released on Other: no click anywhere.
    const Image* innerImage = inner->gameObject().GetComponent<Image>();
    Press(kCentre);
    EXPECT_TRUE(inner->isPressed());
    EXPECT_EQ(innerImage->drawColor(), inner->pressedColor);
    MoveTo({540, 260});
    EXPECT_FALSE(inner->isPressed()); // held, but no longer over it
    EXPECT_EQ(innerImage->drawColor(), inner->normalColor);
    Release({540, 260});
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(otherClicks, 0);

    // Press and release inside one frame (a quick tap) still clicks once.
    Input::SetMousePosition({540, 260});
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    Frame();
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsTheClickAndGreysOut) {
    Canvas* c = MakeCanvas("Canvas", 0);
    int outerClicks = 0, innerClicks = 0;
    Button* outer = MakeButton("Outer", &c->gameObject(), {0, 0}, {800, 800}, &outerClicks);
    Button* inner = MakeButton("Inner", &outer->gameObject(), {0, 0}, {200, 200}, &innerClicks);
    inner->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(innerClicks, 0);
    EXPECT_EQ(outerClicks, 0);
    EXPECT_EQ(inner->gameObject().GetComponent<Image>()->drawColor(), inner->disabledColor);
    inner->onClick.Invoke(); // the listeners themselves still work when called directly
    EXPECT_EQ(innerClicks, 1);
    inner->SetInteractable(true);
    Tap(kCentre);
    EXPECT_EQ(innerClicks, 2);
    EXPECT_EQ(inner->gameObject().GetComponent<Image>()->drawColor(), Color::White());
}

TEST_F(EventSystemTest, ListenerMayDestroyItsButtonAndOthersOnTheListStillRun) {
    Canvas* c = MakeCanvas("Canvas", 0);
    Button* b = MakeButton("Close", &c->gameObject(), {0, 0}, {200, 200}, nullptr);
    int after = 0;
    Ref<GameObject> obj = b->gameObject().ref();
    b->onClick.AddListener([&] {
        scene.Destroy(obj.Get());
        b->onClick.RemoveAllListeners();
    });
    b->onClick.AddListener([&] { ++after; });
    Tap(kCentre);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(obj);
    Tap(kCentre); // nothing there any more
    EXPECT_EQ(after, 1);
}

class CheckBox : public Button {
    MAZ_COMPONENT(CheckBox, Button)
public:
    bool on = false;
    std::vector<int> buttons;
    void OnPointerClick(int button) override {
        buttons.push_back(button);
        if (button == 0) on = !on;
    }
};

TEST_F(EventSystemTest, ClickHookSeesWhichMouseButtonAndBaseButtonIgnoresSecondary) {
    Canvas* c = MakeCanvas("Canvas", 0);
    auto* box = MakeImage("Box", &c->gameObject(), {0, 0}, {200, 200})->gameObject().AddComponent<CheckBox>();
    int clicks = 0;
    MakeButton("Plain", &c->gameObject(), {0, 400}, {200, 200}, &clicks);
    for (Vec2 p : {kCentre, Vec2{540, 1360}}) {
        Input::SetMousePosition(p);
        Input::SetMouseButton(1, true);
        Frame();
        Input::SetMouseButton(1, false);
        Frame();
    }
    EXPECT_EQ(box->buttons, std::vector<int>{1});
    EXPECT_FALSE(box->on);
    EXPECT_EQ(clicks, 0);
    Tap(kCentre);
    EXPECT_EQ(box->buttons, (std::vector<int>{1, 0}));
    EXPECT_TRUE(box->on);
}

class DragArea : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
    MAZ_COMPONENT(DragArea, Component)
public:
    std::vector<std::string> log;
    void OnPointerPress(const PointerEventData& e) override { log.push_back("down " + Str(e.position)); }
    void OnDrag(const PointerEventData& e) override { log.push_back("drag " + Str(e.delta)); }
    void OnPointerRelease(const PointerEventData& e) override { log.push_back("up " + Str(e.position)); }
    static std::string Str(Vec2 v) { return std::to_string(int(v.x)) + "," + std::to_string(int(v.y)); }
};

TEST_F(EventSystemTest, DragAreaGetsPressDragAndReleaseEvenOutsideIt) {
    Canvas* c = MakeCanvas("Canvas", 0);
    GameObject* area = MakeElement("Area", &c->gameObject(), {0, 0}, {300, 300});
    auto* drag = area->AddComponent<DragArea>();
    MakeImage("Knob", area, {0, 0}, {100, 100}); // the hit lands on the child, the area above handles it
    Press(kCentre);
    MoveTo({600, 960});
    MoveTo({600, 960});  // no movement, no drag
    MoveTo({1000, 100}); // far outside: still dragged
    Release({1000, 100});
    EXPECT_EQ(drag->log,
              (std::vector<std::string>{"down 540,960", "drag 60,0", "drag 400,-860", "up 1000,100"}));
}

TEST_F(EventSystemTest, TouchesArePointersAndThePointerOverUiIsAnsweredPerFinger) {
    Canvas* c = MakeCanvas("Canvas", 0);
    int clicks = 0;
    MakeButton("B", &c->gameObject(), {0, 0}, {200, 200}, &clicks);
    auto& es = scene.System<EventSystem>();

    Input::FingerDown(3, kCentre);  // the first finger also drives mouse button 0
    Input::FingerDown(4, {50, 50}); // a second finger on nothing
    EXPECT_TRUE(es.IsPointerOverUI(3));
    EXPECT_FALSE(es.IsPointerOverUI(4));
    EXPECT_FALSE(es.IsPointerOverUI(9)); // no such finger
    EXPECT_TRUE(es.IsPointerOverUI());   // the mouse sits on the first finger
    EXPECT_TRUE(es.IsAnyTouchOverUI());
    Frame();
    Input::FingerUp(3, kCentre);
    Input::FingerUp(4, {50, 50});
    Frame();
    EXPECT_EQ(clicks, 1); // once, though the mouse mirrored the touch
    Frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace
