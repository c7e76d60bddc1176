// "Missions/DailyMissionButton" (on the maze canvas, where the world map's top bar keeps a place
// for it between the way home and the counters) and
// "Missions/DailyMissionDisplay" (the panel, a window over a dim like the popups).
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/utilities/Tags.hpp"
#include "skills/missions/DailyMissionButtonComponent.hpp"
#include "skills/missions/DailyMissionDisplay.hpp"
#include "skills/missions/DailyMissionManager.hpp"
#include "skills/missions/MissionDisplayComponent.hpp"
#include "templates/skills/SkillTemplates.hpp"
#include "templates/ui/UiBuild.hpp"

namespace maz {

using namespace UiBuild;

namespace {

const std::string kArt = "MAZ/Images/UI/Missions/";

GameObject* BuildButton(Scene& s, GameObject* parent) {
    GameObject* root = CreateUIObject(s, "DailyMissionButton", parent);
    root->SetTag(Tags::DailyMissionButton);
    RectOf(*root).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {150, 150}, {540, -118});
    // Drawn (and pressed) over the top bar's panel and its counters, under the popups.
    root->AddComponent<Canvas>()->sortingOrder = PanelSortOrder + 6;
    SpritePtr art = UiSprite(kArt + "btn_missions");
    AddImage(root, art, art ? Color::White() : Honey);
    root->AddComponent<Button>();
    // A dark pill under the label keeps it readable on whatever lies behind (bar, map or maze).
    MakeImage(s, root, "LabelBacking", "amount_bg", {0, -88}, {204, 46})->raycastTarget = false;
    MakeText(s, root, "Label", "Missions", {0, -88}, {190, 40}, 30, Color::White(), true);
    // The badge bobs with its dot.
    GameObject* dot = Box(s, root, "Dot", {52, 52}, {64, 64});
    auto* button = root->AddComponent<DailyMissionButtonComponent>();
    GameObject* red =
        &MakeImage(s, dot, "RedDot", kArt + "red_dot", {0, 0}, {64, 64}, Color::Hex(0xe8544e))->gameObject();
    red->GetComponent<Image>()->raycastTarget = false;
    button->redDot = red;
    button->amount = MakeText(s, dot, "Amount", "0", {0, 2}, {60, 50}, 36, Color::White(), true);
    button->dot = dot;
    return root;
}

MissionDisplayComponent* BuildRow(Scene& s, GameObject* parent, int index, float y) {
    GameObject* row = &MakeImage(s, parent, "Mission" + std::to_string(index + 1), kArt + "mission_row_bg",
                                 {0, y}, {900, 220}, Cream)
                           ->gameObject();
    auto* m = row->AddComponent<MissionDisplayComponent>();
    // The reward: its coin and count.
    m->rewardIcon = MakeImage(s, row, "RewardIcon", "img_coin-bank01", {-360, 22}, {110, 110});
    m->rewardIcon->preserveAspect = true;
    m->rewardIcon->raycastTarget = false;
    m->rewardAmount = MakeText(s, row, "RewardAmount", "0", {-360, -62}, {150, 46}, 36, Ink, true);
    m->description =
        MakeText(s, row, "Description", "", {-40, 52}, {480, 80}, 34, Ink, true, TextAnchor::MiddleLeft);
    // Progress: a trough, its fill from the left, the end cap once done, and "n / goal".
    GameObject* track = &MakeImage(s, row, "BarBackground", "bar_bg", {-50, -42}, {460, 52})->gameObject();
    GameObject* fill = CreateUIObject(s, "Bar", track);
    RectOf(*fill).Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {444, 36}, {8, 0});
    AddImage(fill, UiSprite("bar_fill_green"))->raycastTarget = false;
    m->bar = fill;
    m->barEnd = &MakeImage(s, track, "BarEnd", "bar_end", {236, 0}, {52, 52})->gameObject();
    m->currentValue = MakeText(s, track, "CurrentValue", "0", {-80, 0}, {120, 44}, 30, Color::White(), true,
                               TextAnchor::MiddleRight);
    MakeText(s, track, "Slash", "/", {0, 0}, {30, 44}, 30, Color::White(), true);
    m->missionGoal = MakeText(s, track, "MissionGoal", "0", {80, 0}, {120, 44}, 30, Color::White(), true,
                              TextAnchor::MiddleLeft);
    m->button = MakeButton(s, row, "ButtonCollect", "btn_green", {320, -6}, {220, 120}, "Collect");
    // Over the whole row once the reward is taken.
    GameObject* done = &MakeImage(s, row, "FinishedBar", kArt + "mission_collected", {0, 0}, {900, 220},
                                  Color{1, 1, 1, 0.7f})
                            ->gameObject();
    MakeImage(s, done, "Check", "icon_check", {250, 0}, {110, 110})->raycastTarget = false;
    MakeText(s, done, "Label", "Collected", {20, 0}, {360, 70}, 52, Color::Hex(0x2e7d32), true);
    m->finishedBar = done;
    return m;
}

GameObject* BuildDisplay(Scene& s, GameObject* parent) {
    GameObject* root = PopupRoot(s, parent, "DailyMissionDisplay");
    auto* display = root->AddComponent<DailyMissionDisplay>();
    GameObject* window = PopupBackground(s, root, {980, 1260}, "popup_bg", {0, -30});
    TitleRibbon(s, window, 600, "Daily Missions");
    Ref<DailyMissionDisplay> self(display);
    MakeButton(s, window, "ButtonClose", "btn_close", {430, 590}, {120, 120}, "")
        ->onClick.AddListener([self] {
            if (DailyMissionDisplay* d = self.Get()) d->CloseDailyMissionDisplay();
        });
    for (int i = 0; i < DailyMissionManager::kMaxMissionsPerDay; ++i)
        display->missionDisplays.push_back(BuildRow(s, window, i, 370 - 240.0f * static_cast<float>(i)));
    MakeText(s, window, "Hint", "New missions every day!", {0, -560}, {760, 60}, 38, Ink, false);
    display->emptyText = &MakeText(s, window, "EmptyText", "No missions today.\nCome back tomorrow!", {0, 60},
                                   {760, 200}, 52, Ink, true)
                              ->gameObject();
    return root;
}

} // namespace

namespace skill_templates {

void RegisterMissions() {
    Scene::RegisterTemplate("Missions/DailyMissionButton", BuildButton);
    Scene::RegisterTemplate("Missions/DailyMissionDisplay", BuildDisplay);
}

} // namespace skill_templates
} // namespace maz
