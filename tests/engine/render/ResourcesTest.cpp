/*
 * Checks how Resources turns a path without a file extension into a sprite or a text, and where a
 * sprite's import settings come from. The fixture tests write their own images, texts and manifest
 * through ScratchAssets and then load them back. The manifest path is static state of Resources,
 * so the fixture sets it before each test and puts another value back afterwards. The last test
 * uses no scratch files and reads the real asset folder instead.
 */
#include "RenderTestSupport.hpp"

#include <optional>

namespace maz::test {
namespace {

// Gathers log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor must take the sink out before the vector goes.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        Log::SetQuiet(true);
        // The view is copied into a string, because the text behind it need not outlive the call.
        Log::SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() {
        Log::SetSink({});
        Log::SetQuiet(false);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { Resources::SetManifestPath("MAZ/sprites.json"); }
    ~ResourcesTest() override { Resources::SetManifestPath("sprites.json"); }
    ScratchAssets assets;
};

TEST_F(ResourcesTest, ManifestSettingsComeFieldByFieldFromEntryThenLongestFolderThenDefaults) {
    // Each entry leaves some fields out on purpose. The gate entry has only a border, so its ppu
    // 3.2 and pivot come from the Doors folder, which wins over the shorter Images folder. The
    // icon gets ppu 10 from Images and its pivot from the defaults.
    assets.WriteText("MAZ/sprites.json", R"({
      "defaults": {"ppu": 50, "pivot": [0.5, 0.5]},
      "folders": {"MAZ/Images/": {"ppu": 10},
                  "MAZ/Images/Doors/": {"ppu": 3.2, "pivot": [0.5, 0]}},
      "sprites": {"MAZ/Images/Doors/gate": {"border": [1, 2, 3, 4]},
                  "MAZ/Images/Doors/open": {"ppu": 7},
                  "MAZ/Other/x": {"pivot": [0, 1]}}})");
    struct Case {
        const char* path;
        float ppu;
        Vec2 pivot;
        std::array<int, 4> border;
    } cases[] = {
        {"MAZ/Images/Doors/gate", 3.2f, {0.5f, 0}, {1, 2, 3, 4}},
        {"MAZ/Images/Doors/open", 7, {0.5f, 0}, {0, 0, 0, 0}},
        {"MAZ/Images/UI/icon", 10, {0.5f, 0.5f}, {0, 0, 0, 0}},
        {"MAZ/Images/DoorsOld/y", 10, {0.5f, 0.5f}, {0, 0, 0, 0}}, // a prefix of the name is no folder
        {"MAZ/Other/x", 50, {0, 1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        assets.WritePng(c.path, 6, 4, kRed);
        SpritePtr s = Resources::LoadSprite(c.path);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->width, 6);
        EXPECT_EQ(s->height, 4);
        EXPECT_FLOAT_EQ(s->pixelsPerUnit, c.ppu);
        EXPECT_EQ(s->pivot, c.pivot);
        EXPECT_EQ(s->border, c.border);
    }
}

TEST_F(ResourcesTest, WithoutManifestSpritesTakeTheDefaults) {
    assets.WritePng("MAZ/Images/a", 2, 2, kRed);
    SpritePtr s = Resources::LoadSprite("MAZ/Images/a");
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->pixelsPerUnit, 100);
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_FALSE(s->HasBorder());
}

TEST_F(ResourcesTest, SamePathGivesTheSameSprite) {
    assets.WritePng("MAZ/Images/a", 2, 2, kRed);
    assets.WritePng("MAZ/Images/b", 2, 2, kRed);
    SpritePtr a = Resources::LoadSprite("MAZ/Images/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(Resources::LoadSprite("MAZ/Images/a"), a);
    EXPECT_NE(Resources::LoadSprite("MAZ/Images/b"), a);
}

TEST_F(ResourcesTest, MissingSpriteIsNullWithOneLogLinePerPath) {
    LogCapture log;
    // Six failed loads over two paths must leave two lines, so a repeated miss stays quiet.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Resources::LoadSprite("MAZ/Images/UI/none"), nullptr);
        EXPECT_EQ(Resources::LoadSprite("MAZ/Images/UI/"), nullptr); // a bare folder path
    }
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(ResourcesTest, TextTriesThePathThenTxtCsvJson) {
    assets.WriteText("Data/skills.csv", "a;b\r\nc;d\n");
    assets.WriteText("Data/both.txt", "txt");
    assets.WriteText("Data/both.json", "{}");
    assets.WriteText("Data/exact.dat", "exact");
    // The mixed line endings must come back untouched, so text is read byte for byte.
    EXPECT_EQ(Resources::LoadText("Data/skills"), std::optional<std::string>("a;b\r\nc;d\n"));
    EXPECT_EQ(Resources::LoadText("Data/both"), std::optional<std::string>("txt"));
    EXPECT_EQ(Resources::LoadText("Data/exact.dat"), std::optional<std::string>("exact"));
    EXPECT_EQ(Resources::LoadText("Data/none"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Data"), std::nullopt); // a folder
}

TEST(ShippedSprites, LoadWithTheirManifestSettings) {
    // Depends on the shipped manifest: changing the wall's pixels per unit there breaks this test.
    Resources::SetRoot(MAZ_ASSET_DIR);
    Resources::SetManifestPath("MAZ/sprites.json");
    SpritePtr wall = Resources::LoadSprite("MAZ/Elements/Images/wall");
    ASSERT_TRUE(wall);
    EXPECT_FLOAT_EQ(wall->pixelsPerUnit, 3.2f);
}

} // namespace
} // namespace maz::test
