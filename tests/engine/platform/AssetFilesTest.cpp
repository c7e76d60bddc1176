/*
 * Checks that assets look the same whether they come from plain folders or from a package with a
 * text index. The first test feeds FromIndex a handwritten index, the second runs two readers over
 * the same temporary files, and the last packs the real asset folder with CMake and compares the
 * resulting index with a directory listing. That last test needs a working CMake command and a
 * POSIX shell.
 */
#include "engine/platform/AssetFiles.hpp"

#include "engine/platform/PlatformTestSupport.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace maz {
namespace {

using test::TempFolder;
using test::WriteFile;
namespace fs = std::filesystem;

TEST(AssetFiles, TheIndexGivesTheFilesBelowAFolderOnly) {
    const std::string index = "assets/MAZ/Levels/level_02.tmj\n"
                              "assets/MAZ/Levels/level_01.tmj\r\n" // written on Windows
                              "assets/MAZ/Levels2/other.tmj\n"     // a sibling with the same start
                              "assets/MAZ/Levels/deep/tiles.tsj\n"
                              "assets/MAZ/Levels/\n" // a folder line
                              "\n"
                              "assets/MAZ/Levels/level_01.tmj\n"
                              "assets/MAZ/Data/items.json";
    // The result is sorted and free of duplicates: "deep/" comes before "level_", and level_01
    // appears once although the index has it twice, once with a carriage return.
    const std::vector<std::string> levels = {"assets/MAZ/Levels/deep/tiles.tsj",
                                             "assets/MAZ/Levels/level_01.tmj",
                                             "assets/MAZ/Levels/level_02.tmj"};
    EXPECT_EQ(AssetFiles::FromIndex(index, "assets/MAZ/Levels"), levels);
    EXPECT_EQ(AssetFiles::FromIndex(index, "assets/MAZ/Levels/"), levels);
    EXPECT_EQ(AssetFiles::FromIndex(index, "assets/MAZ/Data"),
              std::vector<std::string>{"assets/MAZ/Data/items.json"}); // the last line has no newline
    // "Level" is a prefix of "Levels" but not a whole folder name, so a bare prefix match would
    // fail here.
    EXPECT_TRUE(AssetFiles::FromIndex(index, "assets/MAZ/Level").empty());
    EXPECT_TRUE(AssetFiles::FromIndex("", "assets").empty());
}

// Read is what the desktop uses, ReadThroughSdl what the Android package reads its assets with:
// both must agree on files, empty files, folders, missing files and the size cap.
TEST(AssetFiles, BothReadersTellFilesFoldersMissingFilesAndOversizedFilesApart) {
    TempFolder folder;
    // The explicit length keeps the zero byte and what follows: 7 characters of JSON, the zero and
    // "tail" make 12. Without it the string would end at the zero.
    const std::string binary("{\"a\":1}\0tail", 12);
    WriteFile(folder.File("data.json"), binary);
    WriteFile(folder.File("empty.txt"), "");
    fs::create_directories(folder.File("sub"));
    using Reader = FileIo::ReadResult (*)(const std::string&, std::size_t);
    // Default arguments are lost through a function pointer, so each call below passes the size
    // limit itself.
    for (Reader read : {Reader{&AssetFiles::Read}, Reader{&AssetFiles::ReadThroughSdl}}) {
        FileIo::ReadResult r = read(folder.File("data.json"), FileIo::kMaxReadBytes);
        ASSERT_TRUE(r.content);
        EXPECT_EQ(*r.content, binary);
        r = read(folder.File("empty.txt"), FileIo::kMaxReadBytes);
        // An empty file still has content, an empty string; a missing content means the read
        // failed.
        ASSERT_TRUE(r.content);
        EXPECT_EQ(*r.content, "");
        r = read(folder.File("missing.json"), FileIo::kMaxReadBytes);
        EXPECT_FALSE(r.content);
        EXPECT_TRUE(r.missing);
        r = read(folder.File("sub"), FileIo::kMaxReadBytes);
        EXPECT_FALSE(r.content);
        // A folder fails with an error text but does not count as missing, since something exists
        // at that path.
        EXPECT_FALSE(r.missing);
        EXPECT_FALSE(r.error.empty());
        r = read(folder.File("data.json"), 11); // one byte short
        EXPECT_FALSE(r.content);
        EXPECT_NE(r.error.find("larger than 11 bytes"), std::string::npos) << r.error;
    }
    for (const char* name : {"data.json", "empty.txt"})
        EXPECT_TRUE(AssetFiles::Exists(folder.File(name))) << name;
    for (const char* name : {"sub", "missing.json"})
        EXPECT_FALSE(AssetFiles::Exists(folder.File(name))) << name;
}

// The Android package cannot list its folders: the index that android/pack-assets.cmake packs must
// list what the desktop finds in the same folders, or the phone loses sprites and levels.
TEST(AssetFiles, ThePackedIndexListsWhatTheDesktopListsInTheAssetFolder) {
    TempFolder out;
    const std::string command = std::string("\"") + MAZ_CMAKE_COMMAND + "\" -DSOURCE=\"" + MAZ_ASSET_DIR +
                                "\" -DOUT=\"" + out.Path().string() + "\" -P \"" + MAZ_SOURCE_DIR +
                                "/android/pack-assets.cmake\" > /dev/null";
    // A failed script stops the test here, before a missing index could be mistaken for a reader
    // problem.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    FileIo::ReadResult read = AssetFiles::ReadThroughSdl(out.File("assets/asset-index.txt"));
    ASSERT_TRUE(read.content);
    const std::string& index = *read.content;
    for (const std::string folder : {"MAZ", "MAZ/Levels", "MAZ/Images", "audio"}) {
        std::vector<std::string> desktop;
        // Swaps the absolute asset root for "assets" so both lists use package paths: with root
        // /src/assets, /src/assets/MAZ/a.png becomes assets/MAZ/a.png.
        for (const std::string& file : AssetFiles::List(std::string(MAZ_ASSET_DIR) + "/" + folder))
            desktop.push_back("assets" + file.substr(std::string(MAZ_ASSET_DIR).size()));
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(desktop.empty()) << folder;
        EXPECT_EQ(AssetFiles::FromIndex(index, "assets/" + folder), desktop) << folder;
        // Being listed is not enough; the packed file must also be there.
        for (const std::string& packed : AssetFiles::FromIndex(index, "assets/" + folder))
            EXPECT_TRUE(AssetFiles::Exists(out.File(packed))) << packed;
    }
}

} // namespace
} // namespace maz
