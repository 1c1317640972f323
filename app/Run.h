#pragma once
#include "app/Options.h"

// Runs the game with parsed options; returns the process exit code.
int RunGame(const Options& options);
