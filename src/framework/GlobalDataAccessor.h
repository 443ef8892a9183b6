#pragma once

#include "framework/ParameterRow.h"

#include <juce_core/juce_core.h>

class GlobalData;
class StringTable;

// The older global accessor: parameters numbered from 0, no groups or
// elements. A model supplies the row of each parameter and its rule of
// when a parameter applies; the reads and writes follow the row.
class GlobalDataAccessor
{
public:
    // strings is shared and not owned.
    explicit GlobalDataAccessor(StringTable* strings);
    virtual ~GlobalDataAccessor();

    virtual juce::String getParameterName(const GlobalData* data, int parameter) const;
    virtual int getValue(const GlobalData* data, int parameter) const;
    virtual void setValue(GlobalData* data, int parameter, int value);
    virtual int getRawValue(const GlobalData* data, int parameter) const;
    virtual void setRawValue(GlobalData* data, int parameter, int value);
    virtual int getMin(const GlobalData* data, int parameter) const;
    virtual int getMax(const GlobalData* data, int parameter) const;
    virtual bool isEnabled(const GlobalData* data, int parameter) const = 0;
    virtual juce::String getValueText(const GlobalData* data, int parameter) const;

    StringTable* getStringTable() const { return strings; }

protected:
    // The row of a parameter (absolute byte offset); false outside the model's list.
    virtual bool lookUp(ParameterRow& row, int parameter) const = 0;

private:
    StringTable* strings;

    JUCE_DECLARE_NON_COPYABLE(GlobalDataAccessor)
};
