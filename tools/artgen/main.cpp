// artgen: draws every sprite of MAZ, the maze tileset, the sprite manifest,
// the art docs with the file list, the contact sheet and the sounds.
//
//   artgen [--root DIR] [--review DIR] [--no-sound]
//
// Output is deterministic: the same program writes the same pixels.
#include "Draw.hpp"
#include "Style.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

int main(int argc, char** argv) {
    std::string root = ARTGEN_ROOT;
    std::string review;
    bool sound = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--root") && i + 1 < argc)
            root = argv[++i];
        else if (!std::strcmp(argv[i], "--review") && i + 1 < argc)
            review = argv[++i];
        else if (!std::strcmp(argv[i], "--no-sound"))
            sound = false;
        else {
            std::fprintf(stderr, "usage: artgen [--root DIR] [--review DIR] [--no-sound]\n");
            return 2;
        }
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "artgen: TTF_Init failed: %s\n", TTF_GetError());
        return 1;
    }
    art::Registry& R = art::reg();
    R.root = root;
    art::genTiles();
    art::genMaze();
    art::genChars();
    art::genEffects();
    art::genUi();
    art::genMeta();
    art::genSkillsArt();
    art::genItems();
    art::genWorld();

    // Remove images under assets/MAZ that the generator no longer draws.
    std::set<std::string> made;
    for (auto& e : R.entries)
        made.insert(e.res + ".png");
    namespace fs = std::filesystem;
    fs::path base = fs::path(root) / "assets";
    for (auto& f : fs::recursive_directory_iterator(base / "MAZ")) {
        if (!f.is_regular_file() || f.path().extension() != ".png") continue;
        std::string rel = fs::relative(f.path(), base).generic_string();
        if (!made.count(rel)) {
            std::printf("artgen: removing stale %s\n", rel.c_str());
            fs::remove(f.path());
        }
    }

    R.writeManifest();
    std::string font = root + "/assets/fonts/DejaVuSans.ttf";
    R.writeSheet(root + "/docs/art-sheet.png", font);
    R.writeDocs(root + "/docs/art.md", art::styleText());
    if (!review.empty()) {
        fs::create_directories(review);
        R.writeReview(review, font);
        art::writePreview(root, review);
    }
    if (sound) art::genSounds(root);
    std::printf("artgen: %zu images written under %s/assets\n", R.entries.size(), root.c_str());
    TTF_Quit();
    return R.failures ? 1 : 0;
}
