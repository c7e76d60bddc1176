/*
 * Connects the button on its object to a show command. Start registers the click once; Open finds
 * the bus and picks the command by target.
 */
#include "game/screens/ScreenTabComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/GameManager.hpp"

namespace maz {

void ScreenTabComponent::Start() {
    if (auto* button = gameObject().GetComponent<Button>()) {
        // The listener holds a Ref instead of this, so a click after the tab is gone does nothing.
        Ref<ScreenTabComponent> self(this);
        button->onClick.AddListener([self] {
            if (ScreenTabComponent* tab = self.Get()) tab->Open();
        });
    }
}

void ScreenTabComponent::Open() {
    // A bus found through the GameManager is not stored, so it is looked up again on each click.
    CommandBus* bus = commandBus;
    if (!bus)
        if (GameManager* gameManager = GameManager::Find(); gameManager && gameManager->HasServices())
            bus = &gameManager->commandBus();
    if (!bus) return;
    switch (target) {
    case ScreenId::Home:
        bus->Dispatch(ShowHomeScreenCommand());
        break;
    case ScreenId::WorldMap:
        bus->Dispatch(ShowWorldMapScreenCommand());
        break;
    // Other targets send nothing.
    default:
        break;
    }
}

} // namespace maz
