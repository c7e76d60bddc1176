#pragma once
// Scene tests of the maze: a small map drawn as text, the level host with a stand-in match, and
// deterministic frames (scene.Tick at 1/60 s).
#include "bank/Bank.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "maze/EventListener.hpp"
#include "maze/MAZCamera.hpp"
#include "maze/MAZGameComponent.hpp"
#include "maze/MAZManager.hpp"
#include "maze/MazeMatch.hpp"
#include "maze/player/PlayerComponent.hpp"
#include "templates/maze/MazeTemplates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace maz::test {

// One legend entry: the class and its fields, as a designer writes them ("name" sets the map
// object's name, e.g. "Doors/TriggerDoor_1").
struct PieceSpec {
    std::string cls;
    std::vector<std::pair<std::string, std::string>> props;
};
using Legend = std::multimap<char, PieceSpec>;

// A Tiled map from rows drawn top to bottom: '#' hedge, '.' floor, any other character floor with
// the legend's pieces on it. The tileset is embedded (tile 0 floor, tile 1 hedge).
std::string MakeMapText(const std::vector<std::string>& grid, const Legend& legend);

// Counts what the maze reports to its match.
struct StubMatch : MazeMatch {
    std::vector<std::pair<int, int>> goals;
    std::vector<int> turns;
    int cancels = 0;
    void IncrementGoal(int goalId, int amount) override { goals.push_back({goalId, amount}); }
    void UseTurns(int n) override { turns.push_back(n); }
    void CancelMatch() override { ++cancels; }
};

// A scene for maze tests: silent audio, no input, a clean preference store, the log kept quiet
// with its error and info lines collected; the maze's global overrides cleared afterwards.
struct MazeScene : ::testing::Test {
    Scene scene;
    std::vector<std::string> errors; // error lines of the log
    std::vector<std::string> infos;

    MazeScene() {
        scene.MakeCurrent();
        Audio::OpenSilent();
        Input::Reset();
        PreferenceStore::Global().Clear();
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    ~MazeScene() override {
        Input::Reset();
        scene.DestroyAll();
        SetMazeMatchOverride(nullptr);
        MAZManager::SetNextLevelOverride("");
        Log::SetSink({});
        Log::SetQuiet(false);
        PreferenceStore::Global().Clear();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.0f / 60.0f);
    }
};

struct MazeFixture : MazeScene {
    std::shared_ptr<StubMatch> match = std::make_shared<StubMatch>();
    MAZGameComponent* host = nullptr;
    GameObject* canvas = nullptr;
    Camera* camera = nullptr;

    MazeFixture() {
        RegisterMazeTemplates();
        SetMazeMatchOverride(match);
        MAZManager::SetNextLevelOverride("");
    }

    std::string WriteMap(const std::vector<std::string>& grid, const Legend& legend) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string path =
            ::testing::TempDir() + "maze_" + info->test_suite_name() + "_" + info->name() + ".tmj";
        std::ofstream(path) << MakeMapText(grid, legend);
        return path;
    }

    // The camera, canvas and host of a match scene.
    void BuildHost() {
        GameObject* cam = scene.CreateObject("MatchCamera", {0, 0, -10});
        cam->SetTag("MatchCamera");
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 110;
        camera->MakeCurrent();
        GameObject* vcam = scene.CreateObject("MAZCamera");
        vcam->SetTag("MAZCamera");
        vcam->AddComponent<MAZCamera>();
        canvas = CreateUIObject(scene, "MAZCanvas");
        canvas->SetTag("MAZCanvas");
        canvas->AddComponent<Canvas>();
        scene.BeginBuild();
        GameObject* h = scene.CreateObject("MAZGameManager");
        h->SetTag("MAZGameManager");
        host = h->AddComponent<MAZGameComponent>();
        host->MAZCanvas = canvas;
        scene.EndBuild();
    }

    // Builds the host and plays the map; one frame runs so every piece has started.
    MAZManager* Play(const std::vector<std::string>& grid, const Legend& legend) {
        if (!host) BuildHost();
        MAZManager::SetNextLevelOverride(WriteMap(grid, legend));
        MAZManager* m = host->LoadLevel(0);
        for (auto& e : errors)
            ADD_FAILURE() << e;
        Frames(1);
        return m;
    }

    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Holds the stick (keyboard stand-in) for a while, then lets go and lets the hero stop.
    void Walk(Vec2 direction, float seconds) {
        Input::SetStickOverride(direction, true);
        Seconds(seconds);
        Input::SetStickOverride({0, 0}, false);
        Frames(2);
    }

    MAZManager* manager() const { return MAZManager::Find(scene); }
    GameObject* hero() const { return scene.FindWithTag("Player"); }
    PlayerComponent* player() const {
        GameObject* h = hero();
        return h ? h->GetComponent<PlayerComponent>() : nullptr;
    }
    Bank* bank() const {
        GameObject* b = scene.FindWithTag("Bank");
        return b ? b->GetComponent<Bank>() : nullptr;
    }
    // The centre of a cell given as drawn (row 0 at the top of a map `rows` high).
    static Vec2 Cell(int x, int rowFromTop, int rows) {
        return {(x + 0.5f) * 20.0f, (rows - 1 - rowFromTop + 0.5f) * 20.0f};
    }
    GameObject* FindPiece(const std::string& name) const { return scene.Find(name); }
};

} // namespace maz::test
