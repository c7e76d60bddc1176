#include "PhysicsTestSupport.hpp"

#include "engine/input/Input.hpp"
#include "engine/physics/ColliderPointerSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"

#include <gtest/gtest.h>

using namespace maz;
using namespace maz::test;

namespace {

struct PointerTest : ::testing::Test, PhysicsScene {
    // 1000 x 1000 pixels; a camera of orthographic size 100 shows x and y in [-100, 100] around it.
    PointerTest() {
        Screen::SetSize(1000, 1000);
        Input::Reset();
    }
    ~PointerTest() override { Input::Reset(); }
    Camera* MakeCamera(const std::string& name, Vec3 at, float depth, uint32_t mask = kAllLayers) {
        auto* cam = scene.CreateObject(name, at)->AddComponent<Camera>();
        cam->orthographicSize = 100;
        cam->depth = depth;
        cam->cullingMask = mask;
        return cam;
    }
    // World (x, y) seen through a camera centred on (cx, cy).
    static Vec2 Pixel(Vec2 world, Vec2 cam = {}) {
        return {500 + (world.x - cam.x) * 5, 500 + (world.y - cam.y) * 5};
    }
    void Frame(Vec2 pixel, bool held) {
        Input::BeginFrame();
        Input::SetMousePosition(pixel);
        Input::SetMouseButton(0, held);
        Step();
    }
};

TEST_F(PointerTest, PressDragAndReleaseOnTheColliderUnderThePointer) {
    MakeCamera("Main Camera", {0, 0, -10}, 0);
    GameObject* stone = Box("Stone", {0, 0}, {20, 20}, true);
    GameObject* back = Box("Back", {0, 0}, {200, 200});
    back->transform().SetPositionZ(5); // further from the camera
    Record(stone);
    Record(back);
    Step();
    PhysicsLog().clear(); // the trigger stone lying on the background reported itself

    Frame(Pixel({2, 2}), true);
    Frame(Pixel({4, 2}), true);
    Frame(Pixel({6, 2}), true);
    Frame(Pixel({6, 2}), false); // released over it
    EXPECT_EQ(PhysicsLog(), (std::vector<std::string>{"Stone:Down", "Stone:Drag", "Stone:Drag", "Stone:Up",
                                                      "Stone:UpAsButton"}));

    PhysicsLog().clear();
    Frame(Pixel({0, 0}), true);
    Frame(Pixel({60, 60}), true); // dragged off the stone, over the background
    Frame(Pixel({60, 60}), false);
    EXPECT_EQ(PhysicsLog(), (std::vector<std::string>{"Stone:Down", "Stone:Drag", "Stone:Up"}));

    PhysicsLog().clear();
    Frame(Pixel({60, 60}), true);
    Frame(Pixel({60, 60}), false);
    EXPECT_EQ(PhysicsLog(), (std::vector<std::string>{"Back:Down", "Back:Up", "Back:UpAsButton"}));
}

TEST_F(PointerTest, CamerasAreTriedFromTheTopDepthDownThroughTheirMasks) {
    MakeCamera("Main Camera", {0, 0, -10}, 0);
    // The board is seen only through its own camera, drawn above the main one.
    MakeCamera("MergeCamera", {1000, 0, -10}, 2, LayerBit(8));
    GameObject* cell = Box("Cell", {1000, 0}, {20, 20});
    cell->SetLayer(8);
    GameObject* field = Box("Field", {0, 0}, {20, 20});
    GameObject* hidden = Box("HiddenUnderBoard", {1000, 0}, {10, 10}); // layer 0: not on the board camera
    hidden->transform().SetPositionZ(-5);
    Record(cell);
    Record(field);
    Record(hidden);

    // The screen centre: the board camera sees the cell there (the lower-z trigger is not on its
    // layers), so the main camera's field underneath is not reached.
    Frame(Pixel({0, 0}), true);
    Frame(Pixel({0, 0}), false);
    EXPECT_EQ(PhysicsLog(), (std::vector<std::string>{"Cell:Down", "Cell:Up", "Cell:UpAsButton"}));

    ColliderPointerSystem& pointer = scene.System<ColliderPointerSystem>();
    Camera* board = nullptr;
    for (Camera* c : scene.FindObjectsOfType<Camera>())
        if (c->gameObject().name() == "MergeCamera") board = c;
    ASSERT_NE(board, nullptr);
    board->SetEnabled(false);
    EXPECT_EQ(pointer.HitTest(Pixel({0, 0})), field);
    board->SetEnabled(true);
    board->gameObject().transform().SetPosition({5000, 0, -10}); // nothing under it now
    EXPECT_EQ(pointer.HitTest(Pixel({0, 0})), field);
}

TEST_F(PointerTest, PressedObjectDestroyedWhileHeldIsForgotten) {
    MakeCamera("Main Camera", {0, 0, -10}, 0);
    GameObject* stone = Box("Stone", {0, 0}, {20, 20});
    Record(stone);
    Frame(Pixel({0, 0}), true);
    scene.Destroy(stone);
    Frame(Pixel({0, 0}), true);
    Frame(Pixel({0, 0}), false);
    EXPECT_EQ(PhysicsLog(), (std::vector<std::string>{"Stone:Down", "Stone:Drag"}));
    EXPECT_EQ(scene.System<ColliderPointerSystem>().pressed(), nullptr);
}

} // namespace
