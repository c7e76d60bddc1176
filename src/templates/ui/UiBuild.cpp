/*
 * Turns names, positions and sizes into the objects that the interface templates are made of. Box
 * and Stretch create an object and set its rect, AddImage and AddText put a component on an
 * existing object, and the Make helpers join the two steps. Popup and button helpers are built
 * from these. Later children are drawn over earlier ones, so the order of the calls decides what
 * covers what. Sprites are looked up by name, and one that is not found leaves a plain coloured
 * rectangle.
 */
#include "templates/ui/UiBuild.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/CheckButton.hpp"
#include "ui/SubmitButton.hpp"

namespace maz::UiBuild {

// A null result is a normal case: the callers test it to choose the fallback colour. "btn_green"
// is loaded as "MAZ/Images/UI/btn_green".
SpritePtr UiSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    // A full resource path ("MAZ/Images/Intro/intro_1") as it is; else a sprite of the UI folder.
    return Resources::LoadSprite(name.find('/') != std::string::npos ? name : "MAZ/Images/UI/" + name);
}

// Both anchors are the same point, so the size is the real size and does not follow the parent's.
// With the pivot in the middle, pos is the centre of the element.
GameObject* Box(Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* obj = CreateUIObject(scene, name, parent);
    RectOf(*obj).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
    return obj;
}

// The anchors are the parent's corners, so the size given here is a difference from the parent's
// size; zero means equal, and the rect follows when the parent is resized.
GameObject* Stretch(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* obj = CreateUIObject(scene, name, parent);
    RectOf(*obj).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return obj;
}

Image* AddImage(GameObject* obj, const SpritePtr& sprite, Color color) {
    auto* image = obj->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    // The type is decided once, from this sprite. Code that later swaps the sprite keeps the type,
    // so the sprites that replace each other should agree on having a border.
    if (sprite && sprite->HasBorder()) image->type = ImageType::Sliced;
    return image;
}

Image* MakeImage(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                 Vec2 pos, Vec2 size, Color fallback) {
    SpritePtr s = UiSprite(sprite);
    // A found sprite gets white so that it keeps its own colours; the fallback would tint it.
    return AddImage(Box(scene, parent, name, pos, size), s, s ? Color::White() : fallback);
}

Text* AddText(GameObject* obj, const std::string& text, float fontSize, Color color, bool bold,
              TextAnchor alignment) {
    auto* t = obj->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    t->alignment = alignment;
    // Text must not catch taps, or a label would take those meant for the button under it.
    t->raycastTarget = false;
    return t;
}

Text* MakeText(Scene& scene, GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
               Vec2 size, float fontSize, Color color, bool bold, TextAnchor alignment) {
    return AddText(Box(scene, parent, name, pos, size), text, fontSize, color, bold, alignment);
}

// The image and the button sit on the same object, which is how CheckButton finds the image it
// redraws. The label is a child and is made only for a text that is not empty.
template <class TButton>
TButton* MakeButtonOf(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                      Vec2 pos, Vec2 size, const std::string& label, Color fallback) {
    GameObject* obj = Box(scene, parent, name, pos, size);
    SpritePtr s = UiSprite(sprite);
    AddImage(obj, s, s ? Color::White() : fallback);
    auto* button = obj->AddComponent<TButton>();
    if (!label.empty()) {
        GameObject* text = Stretch(scene, obj, "Label");
        // Leaves a margin of 20 at the left and right and 10 at the top and bottom: a button of
        // 440 by 150 gets a label of 400 by 130.
        RectOf(*text).SetSizeDelta({-40, -20});
        AddText(text, label, ButtonTextSize, Color::White(), true);
    }
    return button;
}

// The template's body is in this file only, so each button type used elsewhere needs a line here;
// without it the program does not link.
template Button* MakeButtonOf<Button>(Scene&, GameObject*, const std::string&, const std::string&, Vec2, Vec2,
                                      const std::string&, Color);
template CheckButton* MakeButtonOf<CheckButton>(Scene&, GameObject*, const std::string&, const std::string&,
                                                Vec2, Vec2, const std::string&, Color);
template SubmitButton* MakeButtonOf<SubmitButton>(Scene&, GameObject*, const std::string&, const std::string&,
                                                  Vec2, Vec2, const std::string&, Color);

Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                   Vec2 pos, Vec2 size, const std::string& label, Color fallback) {
    return MakeButtonOf<Button>(scene, parent, name, sprite, pos, size, label, fallback);
}

// Call it after the button is made, since it moves an existing label. The size delta equals the
// button's width only because Box made the button; a stretched one would give a wrong place. For a
// width of 560 and an icon of 80 the centre is -280 + 40 + 30 = -210, so the icon starts 30 from
// the left edge.
void AddButtonIcon(Scene& scene, GameObject* button, const std::string& sprite, float iconSize) {
    const Vec2 size = RectOf(*button).sizeDelta();
    GameObject* icon = Box(scene, button, "Icon", {-size.x / 2 + iconSize / 2 + 30, 0}, {iconSize, iconSize});
    Image* image = AddImage(icon, UiSprite(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    // The label moves right of the icon.
    if (GameObject* label = button->FindChild("Label")) {
        // With a width of 560 and an icon of 80 the label becomes 410 wide and moves 55 to the
        // right. It then spans -150 to 260, 20 from the icon and 20 from the right edge.
        RectOf(*label).SetSizeDelta({-(iconSize + 70), -20});
        RectOf(*label).SetAnchoredPosition({(iconSize + 30) / 2, 0});
    }
}

GameObject* PopupRoot(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* root = CreateUIObject(scene, name, parent);
    root->AddComponent<Canvas>()->sortingOrder = PopupSortOrder;
    // The dim is the first child, so the window added later lies over it. Unlike the texts and
    // ribbons it stays a target for taps, which keeps them from what is behind the popup.
    GameObject* dim = Stretch(scene, root, "Dim");
    AddImage(dim, nullptr, Color{0.10f, 0.06f, 0.09f, 0.55f});
    return root;
}

// The name "Background" is part of the path by which the back key finds a popup's close button.
GameObject* PopupBackground(Scene& scene, GameObject* root, Vec2 size, const std::string& sprite, Vec2 pos) {
    GameObject* background = Box(scene, root, "Background", pos, size);
    SpritePtr s = UiSprite(sprite);
    AddImage(background, s, s ? Color::White() : Cream);
    return background;
}

// Ribbon and text are siblings, "TitleRibbon" and "Title" by default, so a second ribbon under the
// same parent needs another name. The text is added last to lie on the ribbon, 12 above its
// centre.
Text* TitleRibbon(Scene& scene, GameObject* parent, float y, const std::string& text,
                  const std::string& name) {
    MakeImage(scene, parent, name + "Ribbon", "title_ribbon", {0, y}, {700, 164}, Honey)->raycastTarget =
        false;
    return MakeText(scene, parent, name, text, {0, y + 12}, {560, 100}, TitleSize, Color::White(), true);
}

// The default order of 40 is below the popups' 100, so an open popup covers the panels.
GameObject* PanelRoot(Scene& scene, GameObject* parent, const std::string& name, int sortOrder) {
    GameObject* root = CreateUIObject(scene, name, parent);
    root->AddComponent<Canvas>()->sortingOrder = sortOrder;
    return root;
}

} // namespace maz::UiBuild
