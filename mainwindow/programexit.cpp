#include "programexit.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::function<void()> &handler()
{
    static std::function<void()> h;
    return h;
}

} // namespace

namespace ProgramExit {

void endNow()
{
    if (handler()) {
        handler()();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void setHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

} // namespace ProgramExit
