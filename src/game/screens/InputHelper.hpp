#pragma once

namespace maz {

class Scene;

namespace InputHelper {
// With touches: any finger over an interface element. Without: mouse button 0 went down this
// frame over an interface element. The scene is the one whose interface is asked (the current
// scene when null).
bool IsPointerOverUI(Scene* scene = nullptr);
} // namespace InputHelper

} // namespace maz
