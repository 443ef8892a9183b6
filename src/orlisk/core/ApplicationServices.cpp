#include "orlisk/core/ApplicationServices.h"

namespace tessary_editor::orlisk
{
namespace
{
ApplicationServices* installed = nullptr;
}

StandaloneServices::StandaloneServices() : undoManager(30000, 30) {}

ApplicationServices& ApplicationServices::get()
{
    if (installed != nullptr)
        return *installed;
    static StandaloneServices standalone;
    return standalone;
}

void ApplicationServices::set(ApplicationServices* services)
{
    installed = services;
}

void beginNewTransaction()
{
    undoManager().beginNewTransaction();
}
} // namespace tessary_editor::orlisk
