#include "orlisk/core/DataContainer.h"

#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/GlobalParameters.h"
#include "orlisk/core/ModuleSingleton.h"

namespace tessary_editor::orlisk::data
{
namespace
{
ModuleSingleton<Container>& singleton()
{
    static ModuleSingleton<Container> instance;
    return instance;
}
} // namespace

Container* Container::getInstance()
{
    return singleton().get([] { return new Container(); });
}

// The member initialisers zero every area; then the initial state.
Container::Container()
    : projects{}, controlMappings{}, userScales{}, deviceControlImages{}, deviceGlobalImage{}, globalParameters{}
{
    for (auto& record : controlMappings)
        initialiseControlMapping(record);
    const auto& rows = globalParameterTable();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].used)
            globalParameters[i] = {rows[i].minimum, rows[i].maximum, rows[i].initial};
}

Container::~Container()
{
    singleton().forget(this);
}
} // namespace tessary_editor::orlisk::data
