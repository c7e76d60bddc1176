#pragma once
// Fills the scene's UiContext from the game's root object (the GameManager) when it can; returns
// the context, or nullptr when the scene has no GameManager with services.
namespace maz {

class Scene;
struct UiContext;

UiContext* FillUiContextFromGame(Scene& scene);

} // namespace maz
