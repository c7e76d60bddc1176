/*
 * Runs the scene load as a routine that copies the operation's progress to the bar and label once
 * per frame until it is done.
 */
#include "ui/LoadingScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/platform/Format.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Text.hpp"

namespace maz {

void LoadingScreen::Start() {
    _progressBar = gameObject().FindDotted<ProgressBar>("ProgressBar");
    _text = gameObject().FindDotted<Text>("ProgressBar.Text");
    UpdateProgressBar();
    StartRoutine(LoadScene(sceneName));
}

void LoadingScreen::UpdateProgressBar() {
    if (ProgressBar* bar = _progressBar.Get()) {
        bar->progress = progress;
        bar->Apply();
    }
    if (Text* text = _text.Get()) text->SetText(Format::Percent(progress));
}

Routine LoadingScreen::LoadScene(std::string name) {
    // Lets one frame pass with the bar at its starting value before the load begins.
    co_await NextFrame();
    std::shared_ptr<AsyncOperation> op = scene().System<SceneLoader>().LoadSceneAsync(name);
    // Holds the new scene back until the loop below sees 0.9; without that release the scene would
    // stay waiting and the loop would go on.
    op->allowSceneActivation = false;
    while (!op->isDone) {
        progress = op->progress;
        UpdateProgressBar();
        if (progress >= ActivationProgress) op->allowSceneActivation = true;
        co_await NextFrame();
    }
}

} // namespace maz
