/*
 * Sprites here are made from pixels in memory, so tests need no image files, and tests that do
 * write files get a temporary folder that also becomes the global resource root while it exists.
 * The fixture ties a scene, a camera and a 100 x 100 offscreen target together: add objects, call
 * Frame() to tick and draw, then check colours with PixelAt() and Near(). PixelAt() reads the last
 * drawn frame, so a change to the scene shows only after another Frame().
 */
#pragma once
// Helpers for the rendering tests: a scratch asset root, PNG files made on the spot, and a scene
// with an offscreen target and a camera.
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef MAZ_ASSET_DIR
// Used when the build defines no asset folder; being relative, it depends on the working
// directory.
#define MAZ_ASSET_DIR "assets"
#endif

namespace maz::test {

// A fresh folder used as the asset root; the real root comes back afterwards.
class ScratchAssets {
public:
    // The process id keeps parallel test processes apart and the counter keeps instances within
    // one process apart. A folder left behind under the same name is emptied first.
    ScratchAssets() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("maz-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        Resources::SetRoot(_path.string());
    }
    // Puts back the default root, not whichever was set before, so instances must not overlap.
    // Deletion reports through an error code because an exception leaving a destructor would end
    // the program.
    ~ScratchAssets() {
        Resources::SetRoot(MAZ_ASSET_DIR);
        Resources::Clear();
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    // Creates the folders leading to the file but not the file itself, so callers can open the
    // returned path for writing at once.
    std::string File(const std::string& rel) const {
        auto p = _path / rel;
        std::filesystem::create_directories(p.parent_path());
        return p.string();
    }
    void WriteText(const std::string& rel, const std::string& content) const {
        std::ofstream(File(rel), std::ios::binary) << content;
    }
    // A solid RGBA PNG at <root>/<rel>.png, written through a sprite and an offscreen target.
    void WritePng(const std::string& rel, int w, int h, Color c) const;

private:
    std::filesystem::path _path;
};

// Components must lie in 0 to 1, as larger values would wrap in a byte. Rounding turns 0.5 into
// 128 where a plain cast would give 127.
inline std::vector<uint8_t> SolidPixels(int w, int h, Color c) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(std::lround(c.r * 255));
        px[i + 1] = static_cast<uint8_t>(std::lround(c.g * 255));
        px[i + 2] = static_cast<uint8_t>(std::lround(c.b * 255));
        px[i + 3] = static_cast<uint8_t>(std::lround(c.a * 255));
    }
    return px;
}

inline SpritePtr SolidSprite(int w, int h, float ppu, Vec2 pivot = {0.5f, 0.5f}, Color c = Color::White()) {
    auto px = SolidPixels(w, h, c);
    return Resources::CreateSprite("solid", w, h, px.data(), ppu, pivot);
}

// Drawn 1:1 over a clear background so the target's size and colour become the file's. The ASSERT
// macros need a void function and return from this one only; the caller carries on after a
// failure.
inline void ScratchAssets::WritePng(const std::string& rel, int w, int h, Color c) const {
    auto g = Graphics::CreateOffscreen(w, h);
    ASSERT_TRUE(g);
    g->BeginFrame(Color::Clear());
    SpritePtr s = SolidSprite(w, h, 100, {0.5f, 0.5f}, c);
    const Vec2 corners[4] = {{0, 0}, {float(w), 0}, {float(w), float(h)}, {0, float(h)}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    g->DrawQuad(s.get(), corners, uvs, Color::White());
    g->EndFrame();
    ASSERT_TRUE(g->SaveScreenshot(File(rel + ".png")));
}

// Colours compare with a little slack for 8-bit rounding.
inline bool Near(Color a, Color b, float tol = 0.02f) {
    // Alpha counts too. The default slack is about five steps of 255, so 128/255 still matches
    // 0.5.
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol &&
           std::fabs(a.a - b.a) <= tol;
}

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A scene drawn offscreen through one camera at (0,0,-10) that shows `ppu` pixels per unit.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kW = 100, kH = 100;
    void SetUp() override {
        graphics = Graphics::CreateOffscreen(kW, kH);
        ASSERT_TRUE(graphics);
        scene.MakeCurrent();
        GameObject* cam = scene.CreateObject("Main Camera", Vec3{0, 0, -10});
        camera = cam->AddComponent<Camera>();
        // The orthographic size is half the view's height: 100 / (2 * 10) = 5, so x and y -5 to 5
        // are visible. ppu is read only here, and changing it later does not move the camera.
        camera->orthographicSize = kH / (2.0f * ppu);
        camera->backgroundColor = kGrey;
    }
    SpriteRenderer* AddSprite(const std::string& name, Vec3 pos, Color c, float units = 4) {
        GameObject* g = scene.CreateObject(name, pos);
        auto* r = g->AddComponent<SpriteRenderer>();
        // The picture is 8 pixels wide, so the default 4 units need 2 pixels per unit. Its pixels
        // are white, leaving the renderer's colour to decide what shows.
        r->sprite = SolidSprite(8, 8, 8.0f / units);
        r->color = c;
        return r;
    }
    // World point -> the pixel drawn there in the last frame.
    Color PixelAt(Vec2 world) {
        // Projects through the fixture's camera whichever cameras drew the frame. The world origin
        // lands on pixel (50, 50) and (4, 0) on (90, 50).
        Vec3 s = camera->WorldToScreenPoint(Vec3{world, 0}, Vec2{float(kW), float(kH)});
        return graphics->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    void Frame() {
        scene.Tick(1.0f / 60.0f);
        RenderScene(scene, *graphics);
    }

    float ppu = 10;
    Scene scene;
    std::unique_ptr<Graphics> graphics;
    // Belongs to its object in the scene; null until SetUp() has run.
    Camera* camera = nullptr;
};

} // namespace maz::test
