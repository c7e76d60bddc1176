#include "Draw.hpp"

namespace art {
void genChars() {}
} // namespace art
