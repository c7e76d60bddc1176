#include "templates/screens/ScreenTemplates.hpp"

#include "templates/screens/ScreenTemplateBuilders.hpp"

namespace maz {

void RegisterScreenTemplates() {
    RegisterWorldMapTemplates();
    RegisterMatchTemplates();
    RegisterLegalTemplates();
    RegisterHomeTemplates();
    RegisterScreenControlTemplates();
}

} // namespace maz
