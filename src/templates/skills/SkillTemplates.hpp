#pragma once
// The skills and missions templates: "SkillManager" (the level host's child), "SkillDisplay" (the
// skill menu), "Missions/DailyMissionButton" and "Missions/DailyMissionDisplay". Registering twice
// is harmless.
namespace maz {

void RegisterSkillTemplates();

namespace skill_templates {
void RegisterSkillManager();
void RegisterSkillMenu();
void RegisterMissions();
} // namespace skill_templates

} // namespace maz
