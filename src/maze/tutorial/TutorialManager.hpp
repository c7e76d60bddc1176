#pragma once
// Starts the tutorial of a teaching level: on its first frame it instantiates the first of its
// tutorial templates as its own child. The teaching level's "Tutorial" piece is one.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace maz {

class GameObject;
class MAZGameComponent;

enum class TutorialType : int { EXPLAIN_DOORSANDLEVERS = 0 };

class TutorialManager : public Component {
    MAZ_COMPONENT(TutorialManager, Component)
public:
    TutorialType tutorial = TutorialType::EXPLAIN_DOORSANDLEVERS;
    std::vector<std::string> tutorials; // template names
    Ref<MAZGameComponent> _MAZGame;
    Ref<GameObject> _currentTutorial;

    void Init(MAZGameComponent* manager);
    void Start() override;
};

} // namespace maz
