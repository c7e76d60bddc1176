#include "Draw.hpp"

namespace art {
void genUi() {}
} // namespace art
