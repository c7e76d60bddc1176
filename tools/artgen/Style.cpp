#include "Style.hpp"

namespace art {
std::string styleText() {
    return "# MAZ art\n";
}
} // namespace art
