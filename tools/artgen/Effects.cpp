#include "Draw.hpp"

namespace art {
void genEffects() {}
} // namespace art
