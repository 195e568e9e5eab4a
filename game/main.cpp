/*
 * Passes the command line on and returns the program's result as the exit code.
 */
#include "game/Program.h"

int main(int argc, char** argv) {
    return game::RunProgram(argc, argv);
}
