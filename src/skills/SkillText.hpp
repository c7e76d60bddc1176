#pragma once
// How the skill menu writes its numbers, the same in every language ('.' decimal point).
#include <string>

namespace maz::SkillText {

// The shortest text that reads back as the same float: 0.063f -> "0.063", 2.0f -> "2".
std::string Value(float value);
// The next level's gain: "+ " and one decimal place, a half to the even digit (0.25 -> "+ 0.2").
// A gain too small for one decimal place shows two ("+ 0.03"), so a real gain never reads 0.
std::string Gain(float gain);
// "Level n / 100" for a level counter (0-99).
std::string Level(int levelCounter);

} // namespace maz::SkillText
