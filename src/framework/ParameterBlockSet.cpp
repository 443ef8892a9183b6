#include "framework/ParameterBlockSet.h"

void ParameterBlockSet::remove(int index)
{
    if (index >= 0 && index < (int) blocks.size())
        blocks.erase(blocks.begin() + index);
}
