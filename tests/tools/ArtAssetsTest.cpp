// Every sprite name the game loads by a fixed path is shipped as a PNG, and every sound clip exists.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Lists the names without folder root or extension; the test adds both. Loops that paste a number
// after a literal 0 work only up to 9.
std::vector<std::string> fixedSprites() {
    std::vector<std::string> v;
    // Pads to two digits, because the coin images run past 9: 0 becomes "00" and 10 stays "10",
    // where a pasted 0 would give "010".
    auto two = [](int i) {
        char b[8];
        std::snprintf(b, sizeof b, "%02d", i);
        return std::string(b);
    };
    for (int i = 1; i <= 5; ++i) {
        v.push_back("MAZ/Images/KeyRunes/img_rune0" + std::to_string(i));
        v.push_back("MAZ/Images/KeyRunes/img_key01_" + std::to_string(i));
    }
    // Eight gates with two images each, 16 names.
    for (int g = 1; g <= 8; ++g)
        for (int s = 1; s <= 2; ++s)
            v.push_back("MAZ/Images/Doors/img_hedge01_gate0" + std::to_string(g) + "_" + std::to_string(s));
    v.push_back("MAZ/Images/Doors/img_gate-close_01");
    v.push_back("MAZ/Images/Doors/img_gate-open_01");
    for (const char* l : {"02", "03", "04"})
        for (const char* s : {"_1", "_2"})
            v.push_back(std::string("MAZ/Images/Interactable/img_ground-switch") + l + s);
    for (const char* p : {"img_ground-btn03_1", "img_ground-btn02_1", "img_ground-btn04_1",
                          "img_ground-btn01_2", "img_teleport-glow_blue"})
        v.push_back(std::string("MAZ/Images/Interactable/") + p);
    for (const char* p :
         {"triggerplate_inactive", "triggerplate_active", "portal", "falling", "underground", "wall"})
        v.push_back(std::string("MAZ/Elements/Images/") + p);
    // Both ends count, so this adds eleven names, 00 to 10.
    for (int i = 0; i <= 10; ++i)
        v.push_back("MAZ/Images/UI/img_coin-bank" + two(i));
    for (const char* p : {"ui_coin-bg_active", "ui_coin-bg_normal", "ui_coin-bg_deactive",
                          "ui_merge-field01_2", "ui_merge-field02"})
        v.push_back(std::string("MAZ/Images/UI/") + p);
    for (int i = 1; i <= 4; ++i)
        v.push_back("MAZ/Images/UI/Skill/ico_skill0" + std::to_string(i));
    v.push_back("MAZ/Sections/Fightsystem/Images/Enemies/char");
    v.push_back("MAZ/Images/App/icon_login_reminder");
    v.push_back("MAZ/Levels/tiles");
    return v;
}

// Looks at the 8-byte PNG signature, not at the extension. A missing file or one shorter than 8
// bytes puts the stream in a failed state and returns false. Binary mode keeps the line-end bytes
// in the signature from being translated.
bool isPng(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    return f && std::string(sig, 8) == "\x89PNG\r\n\x1a\n";
}

} // namespace

// EXPECT lets the loop go on, so one run reports every bad name.
TEST(ArtAssets, EveryFixedSpriteNameIsAPng) {
    for (const auto& name : fixedSprites())
        EXPECT_TRUE(isPng(std::string(MAZ_ASSET_DIR) + "/" + name + ".png")) << name;
}

// A plain WAV header takes 44 bytes, so a clip must be larger to hold any sound. For a missing
// file file_size throws, which fails the test at that clip and skips the rest of the list.
TEST(ArtAssets, EverySoundClipExists) {
    for (const char* s : {"key", "door", "lever", "plate", "portal", "coin", "water", "item", "button",
                          "bank", "merge", "stone", "cell_unlock", "skill_upgrade", "click", "music_loop"})
        EXPECT_TRUE(
            std::filesystem::file_size(std::string(MAZ_ASSET_DIR) + "/audio/" + std::string(s) + ".wav") > 44)
            << s;
}

// Presence only; the contents of the two files aren't read here.
TEST(ArtAssets, ManifestAndTilesetArePresent) {
    EXPECT_TRUE(std::filesystem::exists(std::string(MAZ_ASSET_DIR) + "/MAZ/sprites.json"));
    EXPECT_TRUE(std::filesystem::exists(std::string(MAZ_ASSET_DIR) + "/MAZ/Levels/tiles.tsj"));
}
