#pragma once

namespace maz {

class Camera;

// The persistent scene camera named "Main Camera", which is current whenever no screen has its own.
namespace MainCamera {
Camera* Find();
// Makes it the current camera again (nothing when the scene has none).
void MakeCurrent();
} // namespace MainCamera

} // namespace maz
