#pragma once

#include "models/keyboard/KeyboardParameterRow.h"

#include <cstdint>

// Where the sub id of a model's messages comes from before the device's
// identity reply replaces it.
enum class KeyboardSubIdSource
{
    fixed,          // a constant of the model
    currentMemberId // the member id of the current environment's device
};

// What a keyboard controller model module adds to its row of the model
// table: the default scene image, the parameter layout and the block lists.
// Family id, chunk ids, extension and texts stay in the model table.
struct KeyboardModelSpec
{
    int modelIndex;
    int sceneSize;
    const std::uint8_t* defaultImage; // sceneSize bytes
    const char* stringTableName;

    KeyboardSubIdSource subIdSource;
    int fixedSubId;    // used when subIdSource is fixed
    int fallbackSubId; // a command's sub id when there is no current environment

    const KeyboardParameterGroup* groups;
    int groupCount;

    // Indexed by edit type; an edit type at or past the count has no list.
    const KeyboardParameterList* blockLists;
    const KeyboardParameterList* initialiseLists;
    int editTypeCount;
};
