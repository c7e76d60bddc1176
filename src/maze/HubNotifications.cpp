/*
 * Holds one shared event object per notification, each a static local built on the first call of
 * its accessor and returned by reference from then on. Raisers and listeners that call the same
 * accessor meet on the same object, whichever of them calls first.
 */
#include "maze/HubNotifications.hpp"

namespace maz::HubNotifications {

// The variadic part is the event's argument list, so (SkillUpgrade, int) yields a ClassEvent<int>.
#define MAZ_NOTIFICATION(Name, ...)                                                                          \
    ClassEvent<__VA_ARGS__>& Name() {                                                                        \
        static ClassEvent<__VA_ARGS__> e;                                                                    \
        return e;                                                                                            \
    }

ClassEvent<>& SpeedRunExit() {
    static ClassEvent<> e;
    return e;
}
MAZ_NOTIFICATION(WeaponCollect, const WeaponDefinition&)
MAZ_NOTIFICATION(ArmorCollect, const ArmorDefinition&)
MAZ_NOTIFICATION(EnemyStartFight, GameObject&)
ClassEvent<>& EnemyDeath() {
    static ClassEvent<> e;
    return e;
}
MAZ_NOTIFICATION(TutorialEnter, int)
ClassEvent<>& SkillDisplayUpdate() {
    static ClassEvent<> e;
    return e;
}
ClassEvent<>& SkillUpgradeEvent() {
    static ClassEvent<> e;
    return e;
}
MAZ_NOTIFICATION(SkillUpgrade, int)
MAZ_NOTIFICATION(MergeStoneDrop, GameObject&)
ClassEvent<>& Merge() {
    static ClassEvent<> e;
    return e;
}
#undef MAZ_NOTIFICATION

} // namespace maz::HubNotifications
