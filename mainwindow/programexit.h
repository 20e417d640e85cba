#pragma once

#include <functional>

// Ending the program at once: the last press of a recitation, Exit, and the
// close box. No prompt, no closing handler, no event handling afterwards.
namespace ProgramExit {

// Leaves the process with status 0. Callers return right after it, so that
// nothing else of their handler runs where a test has replaced the ending.
void endNow();

// Tests replace the ending to observe it; an empty function restores it.
void setHandler(std::function<void()> handler);

} // namespace ProgramExit
