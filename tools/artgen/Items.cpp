#include "Draw.hpp"

namespace art {
void genItems() {}
} // namespace art
