// The preference store's reader: any bytes are refused or loaded, never a crash; what loads saves
// back to a text that loads to the same store.
#include "engine/platform/Prefs.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    maz::PreferenceStore store;
    if (!store.FromJsonText(text)) return 0;
    const std::string saved = store.ToJsonText();
    maz::PreferenceStore again;
    if (!again.FromJsonText(saved) || again.ToJsonText() != saved) __builtin_trap();
    return 0;
}
