// The maze's own pieces of interface on "MAZCanvas": "Maze/Joystick" and "Maze/DropBlockCanvas".
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/player/FixedJoystick.hpp"
#include "maze/player/PlayerBlockDropComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"

namespace maz::maze_templates {

namespace {
// An empty path leaves the sprite unset, for an image that needs just a colour.
Image* AddImage(GameObject* g, const std::string& path) {
    auto* img = g->AddComponent<Image>();
    if (!path.empty()) img->sprite = Resources::LoadSprite(path);
    return img;
}

// The stick's touch area covers the lower part of the screen (the maze manager scales it by 10
// and puts its centre 500 reference pixels up); the stick itself waits low on the left.
GameObject* BuildJoystick(Scene& s, GameObject* parent) {
    GameObject* root = CreateUIObject(s, "Joystick", parent);
    // With the manager's scale of 10 the area of 108 by 100 becomes 1080 by 1000. Its centre is
    // 500 above the bottom edge, so it reaches from 0 to 1000.
    RectOf(*root).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {108, 100}, {0, 500});
    Image* area = AddImage(root, "");
    // The area is invisible but still takes touches. The base and the handle have raycastTarget
    // switched off, so a touch on either picture lands on this area instead.
    area->color = Color::Clear();
    auto* stick = root->AddComponent<FixedJoystick>();

    GameObject* bg = CreateUIObject(s, "Background", root);
    // Sizes and offsets inside the root are a tenth of what shows on the screen: the base ends up
    // 256 wide, 300 left of the middle and 220 above the bottom edge (500 - 280).
    RectOf(*bg).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {25.6f, 25.6f}, {-30, -28});
    Image* bgImage = AddImage(bg, "MAZ/Images/UI/joystick_base");
    bgImage->raycastTarget = false;
    // The handle is a child of the base, so its position is an offset from the base's centre and
    // {0, 0} is the rest position.
    GameObject* handle = CreateUIObject(s, "Handle", bg);
    RectOf(*handle).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {12.8f, 12.8f}, {0, 0});
    AddImage(handle, "MAZ/Images/UI/joystick_handle")->raycastTarget = false;
    stick->background = &RectOf(*bg);
    stick->handle = &RectOf(*handle);
    return root;
}

GameObject* BuildDropBlockCanvas(Scene& s, GameObject* parent) {
    GameObject* root = CreateUIObject(s, "DropBlockCanvas", parent);
    // Anchors in opposite corners with zero size give the canvas exactly its parent's rectangle,
    // so the button below can be anchored to a corner of it.
    RectOf(*root).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 5;

    GameObject* button = CreateUIObject(s, "DropButton", root);
    button->SetTag(Tags::PlayerBlockDropButton);
    // Placed from the bottom right corner by its centre: 160 in and 180 wide leaves 70 between the
    // button and the right edge.
    RectOf(*button).Set({1, 0}, {1, 0}, {0.5f, 0.5f}, {180, 180}, {-160, 300});
    AddImage(button, "MAZ/Images/UI/btn_drop");
    button->AddComponent<Button>();
    auto* drop = button->AddComponent<PlayerBlockDropComponent>();

    GameObject* label = CreateUIObject(s, "Text", button);
    // Anchored to the button's bottom edge with the pivot at its own top, so the label hangs 6
    // below the button whatever its height. The pointer mirrors this, standing 10 above the top
    // edge.
    RectOf(*label).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {220, 56}, {0, -6});
    auto* text = label->AddComponent<Text>();
    text->SetText("DROP");
    text->fontSize = 40;
    text->bold = true;
    text->color = Color::Hex(0xfff4dc); // cream on the dark green strip of the controls
    // Neither the label nor the pointer takes touches, so the button's own picture alone sets
    // where a press counts.
    text->raycastTarget = false;
    drop->text = text;

    GameObject* pointer = CreateUIObject(s, "Pointer", button);
    RectOf(*pointer).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {64, 80}, {0, 10});
    AddImage(pointer, "MAZ/Images/UI/pointer_arrow")->raycastTarget = false;
    drop->pointer = pointer;
    return root;
}
} // namespace

// Both builders return their root object, and other code asks for them by these exact names.
void RegisterMazeUi() {
    Scene::RegisterTemplate("Maze/Joystick", BuildJoystick);
    Scene::RegisterTemplate("Maze/DropBlockCanvas", BuildDropBlockCanvas);
}

} // namespace maz::maze_templates
