#pragma once
// The loading screen: loads the scene `sceneName` through the scene loader and shows the progress
// on its bar ("ProgressBar") and label ("ProgressBar.Text", "0%" .. "100%"). It lets the loaded
// scene activate once the progress reaches 0.9; the activation replaces the loading screen with
// the rest of its scene.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

#include <string>

namespace maz {

class ProgressBar;
class Text;

class LoadingScreen : public Component {
    MAZ_COMPONENT(LoadingScreen, Component)
public:
    static constexpr float ActivationProgress = 0.9f;

    std::string sceneName = "Game"; // designer data
    float progress = 0;
    float timeUpdated = 0; // not used

    void Start() override;
    void UpdateProgressBar();

private:
    Routine LoadScene(std::string name);

    Ref<ProgressBar> _progressBar;
    Ref<Text> _text;
};

} // namespace maz
