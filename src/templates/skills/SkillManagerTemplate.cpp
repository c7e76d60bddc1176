// "SkillManager": the object the level host makes as its child when the maze scene starts.
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "framework/utilities/Tags.hpp"
#include "skills/SkillManager.hpp"
#include "templates/skills/SkillTemplates.hpp"

namespace maz {

void RegisterSkillTemplates() {
    skill_templates::RegisterSkillManager();
    skill_templates::RegisterSkillMenu();
    skill_templates::RegisterMissions();
}

namespace skill_templates {

void RegisterSkillManager() {
    Scene::RegisterTemplate("SkillManager", [](Scene& s, GameObject* parent) {
        GameObject* g = s.CreateObject("SkillManager", parent);
        g->SetTag(Tags::SkillManager);
        auto* sound = g->AddComponent<AudioSource>(AudioClip::Load("skill_upgrade"));
        g->AddComponent<SkillManager>()->upgradeSound = sound;
        return g;
    });
}

} // namespace skill_templates
} // namespace maz
