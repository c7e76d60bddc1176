// Input scripts: any text is a script or one error naming the file and line, never a crash.
#include "app/Script.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    maz::ScriptParseResult r = maz::ParseScript(text, "fuzz.txt");
    if (!r.ok() && r.error.rfind("script fuzz.txt:", 0) != 0) __builtin_trap();
    if (r.ok())
        for (const maz::ScriptCommand& c : r.script.commands)
            (void)maz::FramesFor(c.args[0], 1.0f / 60.0f);
    return 0;
}
