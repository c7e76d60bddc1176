#include "ui/LoadingScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/platform/Format.hpp"
#include "engine/ui/Text.hpp"
#include "ui/ProgressBar.hpp"
#include "ui/SceneLoadOperation.hpp"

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
    _loading = true;
    co_await NextFrame();
    std::unique_ptr<SceneLoadOperation> op = SceneLoaders::Begin(name);
    if (!op) {
        _loading = false;
        co_return;
    }
    for (;;) {
        op->Advance();
        if (op->isDone()) break;
        progress = op->progress();
        UpdateProgressBar();
        if (progress >= ActivationProgress) op->allowSceneActivation = true;
        co_await NextFrame();
    }
    // The activation may have replaced this screen; the routine dies with it.
    progress = 1;
    UpdateProgressBar();
    _loading = false;
}

} // namespace maz
