#pragma once
// The program: parses the command line, starts the platform, opens the preference store, makes
// the graphics, builds the boot scene and runs the frame loop. Returns the exit code:
//   0 done, 1 could not start or could not save its output, 2 a bad argument or script,
//   3 a script step (an expect, a tap-object) failed.
namespace maz {

class Scene;

int RunApp(int argc, char** argv);

// Hooks the UI into the scene's drawing (screen-space canvases over the cameras, world-space
// canvases in each camera's pass) and builds the boot scene. RunApp calls it once.
void PrepareBootScene(Scene& scene);

} // namespace maz
