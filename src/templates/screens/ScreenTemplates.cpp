/*
 * Calls UseGameAssets first, then the five area registrations, so one call adds all their
 * templates to the scene's registry.
 */
#include "templates/screens/ScreenTemplates.hpp"

#include "framework/utilities/GameAssets.hpp"
#include "templates/screens/ScreenTemplateBuilders.hpp"

namespace maz {

void RegisterScreenTemplates() {
    UseGameAssets();
    RegisterWorldMapTemplates();
    RegisterMatchTemplates();
    RegisterLegalTemplates();
    RegisterHomeTemplates();
    RegisterScreenControlTemplates();
}

} // namespace maz
