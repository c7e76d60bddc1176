#include "app/App.hpp"
#include "framework/utilities/GameAssets.hpp"

#include "app/AppConfig.hpp"
#include "app/BootScene.hpp"
#include "app/CommandLine.hpp"
#include "app/Script.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/platform/AppPlatform.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/PlatformEvents.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/FileIo.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "engine/platform/Url.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/sdk/PlatformSdks.hpp"
#include "engine/ui/CanvasRenderer.hpp"
#include "maze/MAZManager.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace maz {

AppConfig& GetAppConfig() {
    static AppConfig config;
    return config;
}

namespace {

constexpr float kDefaultFrameTime = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f; // a stall (a dragged window) never jumps the game further

// One run of the program: what the frame loop works on.
class Run final : public ScriptHost {
public:
    Run(const AppOptions& options, Scene& scene, Graphics& graphics, ScriptRunner* script)
        : _options(options), _scene(scene), _graphics(graphics), _script(script) {}

    // The pause notice (going to the background) and the resume notice.
    // The rewarded-video manager passes the notice on to the ad SDK. Going to the background is
    // one save: the components put their values in, then the store is written once.
    void SetPaused(bool paused) override {
        _scene.NotifyPause(paused);
        if (paused) {
            if (!PreferenceStore::Global().Save()) _saveFailed = true;
        }
    }
    bool SaveScreenshot(const std::string& path) override { return _graphics.SaveScreenshot(path); }

    // The frame loop. Returns when the run quits: the window was closed, --frames were played,
    // or the script quit or ran through.
    void Loop() {
        // Scripted runs always step a fixed time so they replay the same way.
        float fixedDt = _options.FrameTime();
        if (_script && fixedDt <= 0) fixedDt = kDefaultFrameTime;
        double last = AppPlatform::Seconds();
        for (int frame = 0; _options.frames == 0 || frame < _options.frames; ++frame) {
            // 1. platform events (this also starts the input frame)
            PlatformEvents events = PumpPlatformEvents(Screen::Width(), Screen::Height());
            if (events.resized) Screen::SetSize(events.width, events.height);
            if (events.paused) SetPaused(true);
            if (events.resumed) SetPaused(false);
            if (events.quitRequested) return;

            // 2. the script's input for this frame
            if (_script) {
                _script->RunFrame(_scene, *this);
                if (_script->done()) return;
            }

            // 3. the scene
            float dt = fixedDt;
            if (dt <= 0) {
                const double now = AppPlatform::Seconds();
                dt = frame == 0 ? kDefaultFrameTime
                                : std::clamp(static_cast<float>(now - last), 0.001f, kLongestFrame);
                last = now;
            }
            // (The rewarded-video SDK is updated by its manager in the scene, once a frame.)
            _scene.Tick(dt);
            Clock::Advance(dt);
            // The safe points of this frame (a win, a purchase, a collected reward): one write.
            if (!PreferenceStore::Global().SaveIfRequested()) _saveFailed = true;

            // 4. drawing and presenting
            RenderScene(_scene, _graphics);
        }
    }

    // Quitting as a user does: quit notices, then the saves. Returns the exit code.
    int Quit() {
        _scene.NotifyQuit();
        int code = 0;
        if (!PreferenceStore::Global().Save()) code = 1;
        if (_saveFailed && code == 0)
            Log::Error("a save during the run failed; the last good save is on disk");
        if (_saveFailed) code = 1;
        if (!_options.screenshotPath.empty() && !_graphics.SaveScreenshot(_options.screenshotPath)) {
            Log::Error("could not write the screenshot " + _options.screenshotPath);
            code = 1;
        }
        if (_script && _script->failureCount() > 0) {
            Log::Error("script " + _script->script().file + ": " + std::to_string(_script->failureCount()) +
                       " step(s) failed");
            code = 3;
        }
        if (_script && MAZManager::LevelsRefused() > 0) {
            Log::Error("script " + _script->script().file + ": a level was refused");
            code = 3;
        }
        return code;
    }

private:
    const AppOptions& _options;
    Scene& _scene;
    Graphics& _graphics;
    ScriptRunner* _script;
    bool _saveFailed = false;
};

std::string FolderOf(const std::string& file) {
    std::filesystem::path p(file);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

int Usage(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
}

} // namespace

void PrepareBootScene(Scene& scene) {
    // Canvases hook themselves into drawing (the event system adds the UI passes).
    const AppConfig& config = GetAppConfig();
    RegisterGameScenes({config.sdks, config.levelPath});
    // The game's first art decodes on the workers while the loading screen comes up.
    scene.System<SceneLoader>().Prefetch("Game");
    scene.System<SceneLoader>().LoadScene("Loading");
}

int RunApp(int argc, char** argv) {
    const CommandLineResult cl = ParseCommandLine(argc, argv);
    if (!cl.ok()) return Usage(cl.error);
    const AppOptions& options = cl.options;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(VersionText().c_str());
        return 0;
    }

    // Files named on the command line are plain files: a folder, a FIFO or a device is refused
    // before anything reads, moves or writes it.
    const std::pair<const char*, const std::string*> files[] = {{"--prefs", &options.prefsPath},
                                                                {"--script", &options.scriptPath},
                                                                {"--level", &options.levelPath},
                                                                {"--screenshot", &options.screenshotPath}};
    for (const auto& [flag, path] : files) {
        if (path->empty()) continue;
        const std::string why = FileIo::CheckFileArgument(*path);
        if (!why.empty()) return Usage(std::string("maz: ") + flag + ": " + *path + " " + why);
    }
    if (!options.logPath.empty() && !Log::SetFile(options.logPath))
        return Usage("maz: --log: cannot open " + options.logPath);
    std::optional<ScriptRunner> script;
    if (!options.scriptPath.empty()) {
        ScriptParseResult parsed = LoadScript(options.scriptPath);
        if (!parsed.ok()) {
            Log::Error(parsed.error);
            return 2;
        }
        const float dt = options.FrameTime() > 0 ? options.FrameTime() : kDefaultFrameTime;
        script.emplace(std::move(parsed.script), dt);
    }
    if (!options.levelPath.empty() && !std::filesystem::is_regular_file(options.levelPath))
        return Usage("maz: --level: no such file " + options.levelPath);
    if (const char* trace = std::getenv("MAZ_SAVE_TRACE")) PreferenceStore::SetSaveTrace(trace);

    Random::Seed(options.seed ? *options.seed : AppPlatform::RunSeed());
    if (options.clock) Clock::SetUtc(*options.clock);

    if (!AppPlatform::Init(options.headless)) return 1;
    // Headless runs (tests, scripts) never start a browser: the link's log line is all they leave.
    if (options.headless) SetUrlOpener([](const std::string&) {});
    UseGameAssets();
    int code = 1;
    {
        AppConfig& config = GetAppConfig();
        config.headless = options.headless;
        config.prefsPath = options.prefsPath.empty() ? AppPlatform::DefaultPrefsPath() : options.prefsPath;
        config.levelPath = options.levelPath;
        config.videoSetting = options.video;
        PreferenceStore::Global().Open(config.prefsPath);

        std::unique_ptr<Graphics> graphics =
            options.headless ? Graphics::CreateOffscreen(options.width, options.height)
                             : Graphics::CreateWindow("MAZ", options.width, options.height);
        if (graphics) {
            Screen::SetSize(graphics->Width(), graphics->Height());
            PlatformSdks sdks = CreatePlatformSdks({FolderOf(config.prefsPath), options.video});
            config.sdks = &sdks;
            Log::Info(VersionText() + (options.headless ? ": headless " : ": window ") +
                      std::to_string(graphics->Width()) + "x" + std::to_string(graphics->Height()) +
                      ", prefs " + config.prefsPath);
            {
                Scene scene;
                scene.MakeCurrent();
                PrepareBootScene(scene);
                Run run(options, scene, *graphics, script ? &*script : nullptr);
                run.Loop();
                code = run.Quit();
            }
            SetOverlayPass({});
            config.sdks = nullptr;
        } else if (!options.headless) {
            Log::Error("no window could be opened; run with --headless to play without a display");
        }
    }
    AppPlatform::Shutdown();
    return code;
}

} // namespace maz
