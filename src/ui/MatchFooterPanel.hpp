#pragma once
// The footer: four navigation tabs (world map, merge board, skills, dungeon) and a settings
// button. Show drops "Footer" in from world Y -200 (1.5 s, out-bounce). A tab highlights itself
// (its hover icon on, its plain icon off; the reverse for the other three), shows the world map
// object for the world-map tab and hides it for the others, and calls the maze host. The settings
// button opens the settings popup unless the GameManager's isOptionPopUpOpen is set, and sets it.
// Shown again (the world map screen is back) it returns to the world map tab and view.
#include "engine/core/Handle.hpp"
#include "ui/PanelComponent.hpp"

#include <array>

namespace maz {

class GameObject;

enum class FooterTab { Worldmap = 0, Merge = 1, Skills = 2, Dungeon = 3 };

class MatchFooterPanel : public PanelComponent {
    MAZ_COMPONENT(MatchFooterPanel, PanelComponent)
public:
    static constexpr float DropFromY = -200.0f;
    static constexpr float DropSeconds = 1.5f;
    // The world map's way home, shown with the world map tab only.
    static constexpr const char* HomeControlsName = "WorldMapHomeControls";

    void Start() override;
    void Show() override;

    void OnClickSettings();
    void OpenWorldMap();
    void OpenMerge();
    void OpenSkillMenu();
    void OpenDungeonMenu();

    FooterTab selectedTab() const { return _selected; }

private:
    void FindParts();
    void Select(FooterTab tab);
    void CallHost(FooterTab tab);

    std::array<Ref<GameObject>, 4> _icons;      // plain: _worldmapIcon, _mergeIcon, _skillsIcon, _dungeonIcon
    std::array<Ref<GameObject>, 4> _iconsHover; // highlighted
    Ref<GameObject> _buttonSettings;
    Ref<GameObject> _MAZGameComponent;
    Ref<GameObject> _homeControls;
    FooterTab _selected = FooterTab::Worldmap;
    bool _found = false;
};

} // namespace maz
