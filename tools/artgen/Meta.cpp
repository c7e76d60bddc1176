#include "Draw.hpp"

namespace art {
void genMeta() {}
} // namespace art
