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

// Everything that tells one keyboard controller model from the others: its
// identity, files, default scene image and parameter layout. The classes in
// this folder work from one of these; each model module supplies its own.
struct KeyboardModelSpec
{
    const char* modelName; // "Ambrel"
    int modelIndex;
    int familyId;
    int sceneSize;
    const std::uint8_t* defaultImage; // sceneSize bytes

    const char* nameKey;
    const char* smallImage;
    const char* listIcon;
    const char* sceneSetExtension;
    const char* sceneSetDescriptionKey;
    const char* sceneChunkId; // 8 characters
    const char* setChunkId;   // 8 characters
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
