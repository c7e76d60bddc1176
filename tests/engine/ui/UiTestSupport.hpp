/*
 * Runs UI code without a window and keeps what was drawn for the test to inspect. UiFixture makes
 * its scene current and resets the screen size, Input and the text measurer before and after each
 * test, because these are static state that would leak into the next one. Its builders nest, from
 * element to image to button. The mouse helpers change the state in Input first and then run a
 * frame, so the scene reacts within the call.
 */
#pragma once
// A headless UI scene: a screen of a chosen size, canvases and elements, taps through Input, and
// a Graphics that records what is drawn.
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maz::test {

class RecordingGraphics : public Graphics {
public:
    struct Quad {
        const Sprite* sprite;
        Vec2 corners[4];
        Color tint;
    };
    struct TextDraw {
        std::string text;
        Vec2 anchor;
        float size;
        bool bold;
        Color color;
    };
    std::vector<Quad> quads;
    std::vector<TextDraw> texts;

    int Width() const override { return Screen::Width(); }
    int Height() const override { return Screen::Height(); }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void SetClip(const Rect*) override {}
    // The corners are copied because the array belongs to the caller, and the texture coordinates
    // are dropped. The sprite stays a bare pointer, so it must still be alive when a test reads
    // through it.
    void DrawQuad(const Sprite* sprite, const Vec2 corners[4], const Vec2[4], Color tint) override {
        quads.push_back({sprite, {corners[0], corners[1], corners[2], corners[3]}, tint});
    }
    void DrawLine(Vec2, Vec2, float, Color) override {}
    Vec2 MeasureText(std::string_view text, float fontSize, bool, float) override {
        // Three characters at size 40 measure 60 by 48. size() counts bytes, so a multi-byte UTF-8
        // character comes out wider than a plain letter.
        return {0.5f * fontSize * static_cast<float>(text.size()), 1.2f * fontSize};
    }
    void DrawText(std::string_view text, Vec2 anchor, float fontSize, bool bold, Color color, TextAlign,
                  float, float) override {
        // The view may point at a temporary, so the record keeps its own string.
        texts.push_back({std::string(text), anchor, fontSize, bold, color});
    }
    bool SaveScreenshot(const std::string&) override { return false; }
};

struct UiFixture : ::testing::Test {
    Scene scene;
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        scene.MakeCurrent();
        Screen::SetSize(1080, 1920);
        Input::Reset();
        Text::SetMeasurer({});
    }
    void TearDown() override {
        scene.DestroyAll();
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Text::SetMeasurer({});
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent = nullptr) {
        GameObject* g = CreateUIObject(scene, name, parent);
        auto* c = g->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    // An element with anchors at the parent's centre: pos is its centre in canvas units from the
    // parent's centre.
    GameObject* MakeElement(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        GameObject* g = CreateUIObject(scene, name, parent);
        RectOf(*g).SetSizeDelta(size);
        RectOf(*g).SetAnchoredPosition(pos);
        return g;
    }
    Image* MakeImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        return MakeElement(name, parent, pos, size)->AddComponent<Image>();
    }
    // A button with an image; counts its clicks into *clicks.
    Button* MakeButton(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, int* clicks) {
        Image* img = MakeImage(name, parent, pos, size);
        auto* b = img->gameObject().AddComponent<Button>();
        // The listener holds the bare pointer, so the counter must outlive the button. Null leaves
        // the button without a listener.
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Frame() {
        // The tick comes first so that it sees the input set just before the call.
        // Input::BeginFrame then opens the next input frame; swapped, it would fall between the
        // change and the tick meant to read it.
        scene.Tick(kDt);
        Input::BeginFrame();
    }
    // Mouse: press at a, (move to b), release at b, each in its own frame.
    void Press(Vec2 p) {
        Input::SetMousePosition(p);
        Input::SetMouseButton(0, true);
        Frame();
    }
    // Leaves the button as it is, so between Press and Release this is a drag.
    void MoveTo(Vec2 p) {
        Input::SetMousePosition(p);
        Frame();
    }
    void Release(Vec2 p) {
        Input::SetMousePosition(p);
        Input::SetMouseButton(0, false);
        Frame();
    }
    // Takes two frames, about 0.033 s of scene time.
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
};

} // namespace maz::test
