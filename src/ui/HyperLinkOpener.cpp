/*
 * Turns a press and a release on the same link into one opened address. The press stores the
 * link's id, the release compares it with the link under the pointer, and OpenLink refuses
 * whatever is not a web address.
 */
#include "ui/HyperLinkOpener.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Url.hpp"
#include "engine/ui/Text.hpp"

namespace maz {

bool HyperLinkOpener::OpenLink(const std::string& link) {
    if (!IsWebAddress(link)) {
        Log::Warning("HyperLinkOpener: ignored a link that is not a web address: \"" + link + "\"");
        return false;
    }
    const bool opened = OpenUrl(link);
    if (opened) Log::Info("link: opened " + link);
    return opened;
}

void HyperLinkOpener::OpenLinkAt(Vec2 screen) {
    Text* text = gameObject().GetComponent<Text>();
    if (!text) return;
    const std::string link = text->LinkAt(screen);
    if (!link.empty()) OpenLink(link);
}

void HyperLinkOpener::OnPointerPress(const PointerEventData& e) {
    Text* text = gameObject().GetComponent<Text>();
    // A press beside the links stores an empty string, which also drops the id left by an earlier
    // press.
    _pressedLink = text ? text->LinkAt(e.position) : std::string();
}

void HyperLinkOpener::OnPointerRelease(const PointerEventData& e) {
    // A click: released on the link it went down on.
    Text* text = gameObject().GetComponent<Text>();
    if (!text || _pressedLink.empty()) return;
    const std::string link = text->LinkAt(e.position);
    // The ids are compared, not the positions, so the pointer may move within the link.
    if (link == _pressedLink) OpenLink(link);
    _pressedLink.clear();
}

} // namespace maz
