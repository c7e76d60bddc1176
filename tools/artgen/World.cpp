#include "Draw.hpp"

namespace art {
void genWorld() {}
} // namespace art
