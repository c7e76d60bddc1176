#include "Draw.hpp"

namespace art {
void genSounds(const std::string&) {}
} // namespace art
