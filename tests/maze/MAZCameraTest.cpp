#include "MazeTestSupport.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct CameraFollow : MazeFixture {};

// The view follows the hero, stays inside the level (with a margin for the interface) and keeps
// its lens within 70..180.
TEST_F(CameraFollow, FollowsTheHeroInsideTheLevel) {
    std::vector<std::string> grid = {"#####################"};
    grid.push_back("#P.................E#");
    grid.push_back("#c..................#");
    for (int i = 0; i < 12; ++i)
        grid.push_back("#...................#");
    grid.push_back("#####################");
    Play(grid, {{'P', {"Player", {}}}, {'E', {"Exit", {}}}, {'c', {"Coin", {{"currencyType", "GOLD"}}}}});
    auto* vcam = scene.FindWithTag("MAZCamera")->GetComponent<MAZCamera>();
    EXPECT_EQ(vcam->followTarget(), hero());
    Frames(2);
    // Top-left corner: the view is held inside the level, not centred on the hero.
    Vec3 c = camera->transform().position();
    Vec2 half = camera->ViewSize() * 0.5f;
    EXPECT_FLOAT_EQ(c.x, half.x);
    EXPECT_FLOAT_EQ(c.y, 16 * 20 + 50 - half.y);
    EXPECT_FLOAT_EQ(c.z, -10);
    // In the middle of the level it centres on the hero (after catching up).
    hero()->transform().SetPosition({210, 170, 0});
    vcam->Snap();
    Frames(1);
    EXPECT_NEAR(camera->transform().position().x, 210, 0.01f);
    EXPECT_NEAR(camera->transform().position().y, 170, 0.01f);
    hero()->transform().SetPosition({230, 170, 0});
    Frames(1);
    float x = camera->transform().position().x;
    EXPECT_GT(x, 210);
    EXPECT_LT(x, 230); // damped
    Seconds(1);
    EXPECT_NEAR(camera->transform().position().x, 230, 0.5f);

    vcam->SetOrthographicSize(500);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, MAZCamera::kMaxSize);
    vcam->SetOrthographicSize(10);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, MAZCamera::kMinSize);
}

} // namespace
