// The "gamestate" reader and its repairs: any text is refused or read into checked values, never a
// crash; a read state saves to a text that reads back unchanged and needs no repair.
#include "game/GameStateData.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = maz::GameStateData::FromJsonText(text);
    if (!parsed) return 0;
    const std::string saved = parsed->data.ToJsonText();
    auto again = maz::GameStateData::FromJsonText(saved);
    if (!again || !again->repairs.empty() || !again->repaired.empty() || again->data.ToJsonText() != saved)
        __builtin_trap();
    return 0;
}
