#include "ui/UiContextFromGame.hpp"

#include "ui/UiContext.hpp"

namespace maz {

UiContext* FillUiContextFromGame(Scene& scene) {
    return UiContext::Of(scene);
}

} // namespace maz
