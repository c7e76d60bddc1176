#pragma once
// A notice the player must see: a title, a text and an "OK" button that closes it. Opened by
// ShowMessagePopupCommand (a level that cannot be played says why before the world map is back).
#include "engine/core/Handle.hpp"
#include "ui/PopupComponent.hpp"

#include <string>

namespace maz {

class Button;

class MessagePopup : public PopupComponent {
    MAZ_COMPONENT(MessagePopup, PopupComponent)
public:
    std::string title; // set by the UI manager before the first frame
    std::string message;

    void Start() override;
    bool Close();

private:
    Ref<Button> buttonClose;
};

} // namespace maz
