// The headless-only build's side of WindowedRun: it has no window, so every match is played headless.
#include <cstdio>

#include "app/WindowedRun.h"

bool WindowedRun::DisplayAvailable() { return false; }

int WindowedRun::Run() {
    std::fprintf(stderr, "flotilla: this build has no window; play with --headless\n");
    return 1;
}
