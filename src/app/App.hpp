#pragma once

namespace maz {
// Parses the command line, builds the boot scene and runs the frame loop. Returns the exit code.
int RunApp(int argc, char** argv);
} // namespace maz
