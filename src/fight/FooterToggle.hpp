#pragma once
// Hides the match footer while a fight or a dungeon popup covers the screen, and brings it back
// as it was. It only switches the footer's object (not the UI manager's ShowPanel, which also
// sends the player back to the world map tab).
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"

namespace maz {

class FooterToggle {
public:
    void Hide(Scene& scene) {
        if (_hidden) return;
        GameObject* footer = scene.Find("MatchFooterPanel");
        if (!footer || !footer->activeSelf()) return;
        footer->SetActive(false);
        _hidden = footer;
    }
    void Restore() {
        if (GameObject* footer = _hidden.Get()) footer->SetActive(true);
        _hidden.Reset();
    }

private:
    Ref<GameObject> _hidden;
};

} // namespace maz
