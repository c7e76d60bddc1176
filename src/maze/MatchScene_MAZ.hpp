#pragma once
// The maze's match scene: on its first frame it asks the long-lived maze host (tagged
// "MAZGameManager") to load the running match's level (index level - 1; -1 without a match) and
// hides the match footer; when it goes it ends the maze match.
#include "engine/core/Handle.hpp"
#include "game/screens/MatchSceneComponent.hpp"

namespace maz {

class GameObject;

class MatchScene_MAZ : public MatchSceneComponent {
    MAZ_COMPONENT(MatchScene_MAZ, MatchSceneComponent)
protected:
    void SetUp() override;
    void TearDown() override;

private:
    Ref<GameObject> _mazManager;
};

} // namespace maz
