#pragma once
// Shown at start-up until the player has accepted the privacy policy and the terms: no panels,
// the legal popup, and a picture behind it with a camera fitted to the picture.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "framework/screens/AbstractScreen.hpp"
#include "game/IUIManager.hpp"

namespace maz {

class Camera;
class CommandBus;
class GameObject;
class LegalService;

class LegalScreen : public AbstractScreen {
public:
    // Everything given must outlive the screen. The legal service is carried, not used.
    LegalScreen(CommandBus& commandBus, IUIManager* uiManager, const LegalService* legalService,
                std::string templateLegalScene);

    void Show(const AbstractScreenParameters* parameters) override;
    void Update() override {}
    void Hide() override;

    void SetupScene();
    void SetupCamera();

    Ref<GameObject> legalScene;
    Ref<GameObject> legalCamera;
    Ref<Camera> camera;

private:
    CommandBus& _commandBus;
    InterfaceRef<IUIManager> _uiManager;
    [[maybe_unused]] const LegalService* _legalService;
    std::string _templateLegalScene;
};

} // namespace maz
