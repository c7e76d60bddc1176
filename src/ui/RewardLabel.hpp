#pragma once
// The drawing shared by the reward labels (CurrencyButton, ResourceButton): the child "Image"
// shows the icon at iconPath when one is given; the child "Amount" shows the amount signed.
#include <string>

namespace maz {

class GameObject;

void DrawRewardLabel(GameObject& label, const std::string* iconPath, int amount);

} // namespace maz
