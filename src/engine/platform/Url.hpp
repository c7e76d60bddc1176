#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace maz {

// True when the text is an absolute http or https address with a host.
bool IsWebAddress(std::string_view url);
// Opens a web address in the system browser. Anything else is refused with one log line.
bool OpenUrl(std::string_view url);
// Replaces the browser (tests record what would be opened). Pass {} for the real one.
void SetUrlOpener(std::function<void(const std::string&)> opener);

} // namespace maz
