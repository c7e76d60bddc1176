#include "Draw.hpp"

namespace art {
void genTiles() {}
} // namespace art
