// The written style guide that heads docs/art.md.
#pragma once

#include <string>

namespace art {
std::string styleText();
} // namespace art
