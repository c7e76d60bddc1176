#pragma once
// The registration of each area's screen templates (RegisterScreenTemplates calls them all).
namespace maz {

void RegisterWorldMapTemplates();
void RegisterMatchTemplates();
void RegisterLegalTemplates();
void RegisterHomeTemplates();
void RegisterScreenControlTemplates();

} // namespace maz
