#pragma once

namespace game {

// Parses the command line, sets up the world and runs the game loop.
int RunProgram(int argc, char** argv);

}  // namespace game
