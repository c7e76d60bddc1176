// Level maps: the Tiled reader and the checker. Any text is refused with errors naming the map or
// read into a map the checker can search, never a crash. Tilesets are read beside the shipped
// levels, so the shipped maps in the corpus load whole.
#include "maze/level/LevelChecker.hpp"
#include "maze/level/LevelMap.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    maz::LevelLoadResult r = maz::ParseLevelMap(text, "fuzz.tmj", MAZ_ASSET_DIR "/MAZ/Levels");
    if (!r.ok()) {
        if (r.errors.empty()) __builtin_trap(); // a refusal always says why
        return 0;
    }
    maz::CheckLevel(*r.map, 20000);
    return 0;
}
