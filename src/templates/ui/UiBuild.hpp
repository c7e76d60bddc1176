#pragma once
// Small helpers for the interface templates: rects, images (9-sliced when the sprite has a
// border), texts, buttons with labels, popup roots and backgrounds. Positions and sizes are in
// reference pixels of the 1080x1920 layout; `pos` is an element's centre relative to its parent's
// centre unless the helper says otherwise.
#include "engine/core/Math.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace maz {

class Button;
class GameObject;
class Image;
class Scene;

namespace UiBuild {

// The palette of the interface art.
inline constexpr Color Ink = Color::Hex(0x3b2a35);
inline constexpr Color Cream = Color::Hex(0xfff4dc);
inline constexpr Color Honey = Color::Hex(0xf2a93b);
inline constexpr Color Link = Color::Hex(0x1f78c8);

inline constexpr float TitleSize = 64;
inline constexpr float BodySize = 46;
inline constexpr float ButtonTextSize = 50;
inline constexpr int PopupSortOrder = 100;
inline constexpr int PanelSortOrder = 40;

// "MAZ/Images/UI/<name>", or the resource path itself when the name has a '/'.
SpritePtr UiSprite(const std::string& name);

// A UI object centred on pos (anchors at the parent's centre).
GameObject* Box(Scene& scene, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size);
// A UI object stretched over its parent's rect.
GameObject* Stretch(Scene& scene, GameObject* parent, const std::string& name);
// An image of a sprite (or a plain colour when the sprite is missing), sliced when it has a border.
Image* AddImage(GameObject* obj, const SpritePtr& sprite, Color color = Color::White());
Image* MakeImage(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                 Vec2 pos, Vec2 size, Color fallback = Cream);
Text* AddText(GameObject* obj, const std::string& text, float fontSize, Color color = Ink, bool bold = false,
              TextAnchor alignment = TextAnchor::MiddleCenter);
Text* MakeText(Scene& scene, GameObject* parent, const std::string& name, const std::string& text, Vec2 pos,
               Vec2 size, float fontSize = BodySize, Color color = Ink, bool bold = false,
               TextAnchor alignment = TextAnchor::MiddleCenter);
// A button drawn with a sprite and a white bold label (child "Label"; none for an empty label).
// TButton: Button or one of its subclasses.
template <class TButton>
TButton* MakeButtonOf(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                      Vec2 pos, Vec2 size, const std::string& label, Color fallback = Honey);
Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, const std::string& sprite,
                   Vec2 pos, Vec2 size, const std::string& label, Color fallback = Honey);
// An icon beside the label inside a button (left of the text).
void AddButtonIcon(Scene& scene, GameObject* button, const std::string& sprite, float iconSize = 80);

// A popup's root: a screen-space canvas with a full-screen "Dim" that takes the taps behind it.
GameObject* PopupRoot(Scene& scene, GameObject* parent, const std::string& name);
// Its "Background": the window that slides in.
GameObject* PopupBackground(Scene& scene, GameObject* root, Vec2 size, const std::string& sprite = "popup_bg",
                            Vec2 pos = {0, 0});
// A title ribbon across the top of a window: the ribbon image and, over it, the text named
// `name` (default "Title").
Text* TitleRibbon(Scene& scene, GameObject* parent, float y, const std::string& text,
                  const std::string& name = "Title");
// A panel's root canvas (no dim), for the long-lived panels.
GameObject* PanelRoot(Scene& scene, GameObject* parent, const std::string& name,
                      int sortOrder = PanelSortOrder);

} // namespace UiBuild
} // namespace maz
