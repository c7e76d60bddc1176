#include "app/App.hpp"

#include <cstdio>

namespace maz {
int RunApp(int, char**) {
    std::puts("maz");
    return 0;
}
} // namespace maz
