#pragma once
// The hero's skills. HEALTH has no skill object: nothing builds or sells it.
#include <string_view>

namespace maz {

enum class SkillType : int {
    SPEED = 0,
    HEALTH = 1,
    DROP_MULTIPLIER = 2,
    COLLECTRADIUS = 3,
    MERGELUCK = 4,
};

inline std::string_view SkillTypeName(SkillType t) {
    switch (t) {
    case SkillType::SPEED:
        return "SPEED";
    case SkillType::HEALTH:
        return "HEALTH";
    case SkillType::DROP_MULTIPLIER:
        return "DROP_MULTIPLIER";
    case SkillType::COLLECTRADIUS:
        return "COLLECTRADIUS";
    case SkillType::MERGELUCK:
        return "MERGELUCK";
    }
    return "?";
}

} // namespace maz
