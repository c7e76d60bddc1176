/*
 * Shows the dungeon levels as rows and asks for confirmation before a boss fight. Level data goes
 * from the manager's list through UpdateDisplay to each row's Refresh, and a boss goes through
 * Init into the popup. Taps travel the other way, to the DungeonManager looked up in the scene
 * when the tap is handled. The click handlers hold a Ref to their component and test it first,
 * because the component may be gone by then.
 */
#include "fight/DungeonDisplayComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "fight/DungeonManager.hpp"

#include <cstdio>
#include <string>

namespace maz {

void DungeonLevelDisplayComponent::Start() {
    Ref<DungeonLevelDisplayComponent> self(this);
    if (auto* button = gameObject().GetComponent<Button>())
        button->onClick.AddListener([self] {
            if (!self) return;
            if (DungeonManager* m = DungeonManager::Find(self->scene())) m->OpenLevel(self->index);
        });
}

void DungeonLevelDisplayComponent::Refresh(const DungeonLevelDefinition& level) {
    // Hiding all three pictures first keeps the picture of an earlier state from staying on beside
    // the new one.
    for (auto* g : {lockedSprite.Get(), unlockedSprite.Get(), finishedSprite.Get()})
        if (g) g->SetActive(false);
    if (Text* t = title.Get()) t->SetText(level.name);
    if (Text* t = minLevel.Get()) t->SetText("Level " + std::to_string(level.minPlayerLevel));
    if (Text* t = openBosses.Get())
        t->SetText(std::to_string(level.currentBoss) + " / " + std::to_string(level.bosses.size()));
    // Locked is tested first, so a finished level whose unlock flag is false still shows the
    // locked picture.
    GameObject* shown = !level.isUnlocked  ? lockedSprite.Get()
                        : level.isFinished ? finishedSprite.Get()
                                           : unlockedSprite.Get();
    if (shown) shown->SetActive(true);
}

void DungeonDisplayComponent::UpdateDisplay(const std::vector<DungeonLevelDefinition>& levels) {
    // Rows and levels are paired by position up to the shorter list; surplus rows keep what they
    // showed.
    for (size_t i = 0; i < dungeonLevels.size() && i < levels.size(); ++i)
        if (DungeonLevelDisplayComponent* d = dungeonLevels[i].Get()) d->Refresh(levels[i]);
}

void DungeonStartPopUpComponent::Init(const BossDefinition& boss) {
    // The popup keeps its own copy, which the fight button reads later.
    _boss = boss;
    if (Text* t = bossName.Get()) t->SetText(boss.bossName);
    if (Text* t = description.Get()) t->SetText(boss.description);
    if (Text* t = levelText.Get()) t->SetText("Level " + std::to_string(boss.Level));
    if (Text* t = coinAmount.Get()) t->SetText("+" + std::to_string(boss.coinRewardAmount));
    if (Text* t = XPAmount.Get()) t->SetText("+" + std::to_string(boss.XPRewardAmount) + " XP");
    if (Image* i = bossIcon.Get())
        if (SpritePtr s = Resources::LoadSprite(boss.icon)) i->sprite = s;
    char path[64];
    // The number is padded to two digits: a reward type of 3 gives "img_coin-bank03".
    std::snprintf(path, sizeof path, "MAZ/Images/UI/img_coin-bank%02d",
                  static_cast<int>(boss.coinRewardType));
    if (Image* i = coinImage.Get())
        if (SpritePtr s = Resources::LoadSprite(path)) i->sprite = s;
}

void DungeonStartPopUpComponent::Start() {
    Ref<DungeonStartPopUpComponent> self(this);
    WireButton(Find<Button>("Background.ButtonFight"), ButtonFeedback::Pulsed, ButtonRole::Final, [self] {
        // Both buttons share _answered, so only the first press counts and a later one returns
        // false without reaching the manager.
        if (!self || self->_answered) return false;
        self->_answered = true;
        // StartFight closes this popup before it passes the boss on, so it is given a local copy
        // rather than the popup's own field.
        const BossDefinition boss = self->_boss;
        if (DungeonManager* m = DungeonManager::Find(self->scene())) m->StartFight(boss);
        return true;
    });
    WireButton(Find<Button>("Background.ButtonClose"), ButtonFeedback::Pulsed, ButtonRole::Final, [self] {
        if (!self || self->_answered) return false;
        self->_answered = true;
        if (DungeonManager* m = DungeonManager::Find(self->scene())) m->CloseStartPopUp();
        return true;
    });
    Show();
}

} // namespace maz
