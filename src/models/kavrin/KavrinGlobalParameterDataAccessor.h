#pragma once

#include "models/controller/SecondGenerationAccessors.h"

// Reads and writes the Kavrin global data through the global table, with
// the wireless device name as one text.
class KavrinGlobalParameterDataAccessor : public DeviceNameGlobalDataAccessor
{
public:
    // The strings are not owned; the table and the reference data are made here.
    explicit KavrinGlobalParameterDataAccessor(StringTable* table);

protected:
    // Edit types of the global tabs that carry blocks: 1 to 6.
    bool hasBlock(const ParameterInformation& control) const override
    {
        return control.editType >= 1 && control.editType <= 6;
    }
};
