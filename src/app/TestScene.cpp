/*
 * Builds a small playable scene in two halves: coloured world quads seen by one camera, and a
 * canvas with a title and a button. Taps reach the halves by different routes. The world block
 * polls the mouse in Update and does its own hit test in world space, while the button is called
 * back through its click listener. The block's count lives in its component and starts at 0 with
 * each build; the button's count lives in the preference store and is read back when the scene is
 * built.
 */
#include "app/TestScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <string>

namespace maz {

namespace {

// Turns its object at a steady rate.
class Spin : public Component {
    MAZ_COMPONENT(Spin, Component)
public:
    float degreesPerSecond = 90;
    void Update() override {
        auto& t = transform();
        // Scaling by the frame time keeps the speed independent of the frame rate: at 90 degrees a
        // second, a frame of 0.02 s adds 1.8 degrees.
        t.SetLocalRotationZ(t.localRotationZ() + degreesPerSecond * scene().time().deltaTime);
    }
};

// Counts presses of mouse button 0 over its quad and shows the count in a TextMesh.
class TapCounter : public Component {
    MAZ_COMPONENT(TapCounter, Component)
public:
    Ref<TextMesh> label;
    int hits = 0;
    void Update() override {
        if (!Input::GetMouseButtonDown(0)) return;
        const Camera* cam = Camera::Current();
        auto* quad = gameObject().GetComponent<ColorQuad>();
        if (!cam || !quad) return;
        Vec2 p = Input::mousePosition();
        Vec3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
        Bounds b = quad->Bounds();
        // Edges count as hits and depth is ignored. TapBlock, centred on (1.4, -2.2) with side
        // 1.2, takes x from 0.8 to 2.0 and y from -2.8 to -1.6.
        if (world.x < b.min.x || world.x > b.max.x || world.y < b.min.y || world.y > b.max.y) return;
        ++hits;
        if (label) label->text = "hits: " + std::to_string(hits);
        // Odd counts show the second colour and even counts return to the one BuildWorld gave the
        // block, so each hit is visible even without a label.
        quad->color = hits % 2 ? Color::Hex(0xf2c14e) : Color::Hex(0xe4572e);
    }
};

// The quad is centred on the position: Floor at y -1 with height 4.6 reaches from -3.3 to 1.3. The
// object is returned so that the caller can add behaviour to it.
GameObject* Block(Scene& scene, const char* name, Vec3 position, Vec2 size, Color color) {
    GameObject* obj = scene.CreateObject(name, position);
    auto* quad = obj->AddComponent<ColorQuad>();
    quad->size = size;
    quad->color = color;
    return obj;
}

void BuildWorld(Scene& scene) {
    GameObject* camObj = scene.CreateObject("Main Camera", Vec3{0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::Hex(0x1d2b3a);
    cam->MakeCurrent();

    // Smaller z is nearer the camera at z -10, so Path (4) lies in front of Floor (5), and the two
    // blocks (1) in front of both.
    Block(scene, "Floor", {0, -1, 5}, {4.6f, 4.6f}, Color::Hex(0x3b7d4f));
    Block(scene, "Path", {0, -1, 4}, {0.8f, 4.6f}, Color::Hex(0xd9c48f));
    GameObject* spinner = Block(scene, "Spinner", {-1.4f, 0.2f, 1}, {0.9f, 0.9f}, Color::Hex(0x4ea8de));
    spinner->AddComponent<Spin>();

    GameObject* tap = Block(scene, "TapBlock", {1.4f, -2.2f, 1}, {1.2f, 1.2f}, Color::Hex(0xe4572e));
    GameObject* labelObj = scene.CreateObject("Label", Vec3{0, 0, -0.5f}, tap);
    auto* label = labelObj->AddComponent<TextMesh>();
    label->text = "hits: 0";
    label->fontSize = 0.3f;
    label->color = Color::White();
    tap->AddComponent<TapCounter>()->label = label;
}

void BuildUi(Scene& scene) {
    GameObject* canvasObj = CreateUIObject(scene, "TestCanvas");
    canvasObj->AddComponent<Canvas>();

    GameObject* title = CreateUIObject(scene, "Title", canvasObj);
    RectOf(*title).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1000, 320}, {0, -120});
    auto* titleText = title->AddComponent<Text>();
    titleText->SetText("MAZ");
    titleText->fontSize = 240;
    titleText->bold = true;
    titleText->color = Color::Hex(0xf2c14e);

    GameObject* button = CreateUIObject(scene, "TapButton", canvasObj);
    RectOf(*button).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {640, 180}, {0, 90});
    button->AddComponent<Image>()->color = Color::Hex(0x2e86ab);
    auto* click = button->AddComponent<Button>();

    GameObject* labelObj = CreateUIObject(scene, "Label", button);
    // Anchors in opposite corners with no extra size stretch the label over the whole button, so
    // it follows the button's size.
    RectOf(*labelObj).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = labelObj->AddComponent<Text>();
    label->fontSize = 72;
    // The label covers the button; as a raycast target it would be the thing under the pointer
    // instead of the button's own image.
    label->raycastTarget = false;

    // The listener can outlive the label, so it holds a Ref and tests it; a click is still counted
    // and stored when the label is gone.
    Ref<Text> labelRef(label);
    click->onClick.AddListener([labelRef] {
        auto& prefs = PreferenceStore::Global();
        // The count is read from the store on each click, not kept in the lambda, so the store
        // holds the only copy: 7 stored becomes 8 stored and shown.
        const int taps = prefs.GetInt("TestScene.Taps") + 1;
        prefs.SetInt("TestScene.Taps", taps);
        if (labelRef) labelRef->SetText("Taps: " + std::to_string(taps));
    });
    // The label shows the stored count from the first frame on.
    label->SetText("Taps: " + std::to_string(PreferenceStore::Global().GetInt("TestScene.Taps")));
}

} // namespace

// Transforms all four corners because a turned quad needs a larger axis-aligned box than its size:
// the 0.9 Spinner at 45 degrees is about 1.27 wide and high.
maz::Bounds ColorQuad::Bounds() const {
    const Affine m = transform().WorldMatrix();
    const float hx = size.x / 2, hy = size.y / 2;
    const Vec3 corners[4] = {m.Apply({-hx, -hy, 0}), m.Apply({hx, -hy, 0}), m.Apply({hx, hy, 0}),
                             m.Apply({-hx, hy, 0})};
    // Starting from a real corner matters: a box started at zero would stretch to the world origin
    // for every quad lying away from it.
    maz::Bounds b{corners[0], corners[0]};
    for (const Vec3& c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y), std::min(b.min.z, c.z)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y), std::max(b.max.z, c.z)};
    }
    return b;
}

// The rectangle starts at minus half the size, the same extent Bounds uses, so what is drawn and
// what TapCounter tests agree.
void ColorQuad::Draw(const RenderView& view) {
    DrawSpriteQuad(view, nullptr, transform().WorldMatrix(), {-size.x / 2, -size.y / 2, size.x, size.y},
                   color);
}

// Adds to whatever the scene already holds and makes its own camera current; nothing is cleared
// first.
void BuildTestScene(Scene& scene) {
    BuildWorld(scene);
    BuildUi(scene);
}

} // namespace maz
