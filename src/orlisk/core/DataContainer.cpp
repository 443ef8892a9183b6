/*
 * Holds the one shared Container, created on first request through a locked singleton.
 * Construction zeroes every area, initialises each control-mapping slot and gives each used global
 * parameter its minimum, maximum and initial value; unused rows stay zero. The destructor tells
 * the singleton to forget the instance.
 */
#include "orlisk/core/DataContainer.h"

#include "base/LockedSingleton.h"
#include "orlisk/core/ControlMappings.h"
#include "orlisk/core/GlobalParameters.h"

namespace tessary_editor::orlisk::data
{
namespace
{
LockedSingleton<Container>& singleton()
{
    return LockedSingleton<Container>::shared();
}
} // namespace

Container* Container::getInstance()
{
    // The lambda is the factory passed to the singleton; it runs when the singleton holds no
    // instance yet.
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

GlobalTriple* Container::getGlobalParameter(GlobalTriple* area, int index)
{
    return data::getGlobalParameter(area, index);
}

Container::~Container()
{
    singleton().forget(this);
}
} // namespace tessary_editor::orlisk::data
