#pragma once
// Sits on a text with links: a click on a link opens its id in the system browser when it is an
// absolute http or https address with a host. Any other link is ignored with one log line; a click
// beside the links does nothing.
#include "engine/core/Component.hpp"
#include "engine/ui/PointerHandlers.hpp"

#include <string>

namespace maz {

class HyperLinkOpener : public Component, public IPointerDownHandler, public IPointerUpHandler {
    MAZ_COMPONENT(HyperLinkOpener, Component)
public:
    void OnPointerPress(const PointerEventData& e) override;
    void OnPointerRelease(const PointerEventData& e) override;
    // The link under a screen point is opened (the click handling without the event system).
    void OpenLinkAt(Vec2 screen);
    // Opens the address if it may be opened; returns whether it was.
    static bool OpenLink(const std::string& link);

private:
    std::string _pressedLink;
};

} // namespace maz
