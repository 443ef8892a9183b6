#pragma once

#include "framework/ControllerConnectionManager.h"
#include "framework/ParameterGroup.h"

#include <cstdint>
#include <span>

// A parameter row of one whole byte, stored as it is (or plus valueOffset):
// what most rows of the controller models' tables are.
constexpr ParameterRow byteRow(int id, int offset, int min, int max, int kind, const char* values,
                               int valueOffset = 0)
{
    return {id, offset, 0, 0xFF, min, max, valueOffset, kind, values};
}

// Where the sub id of a model's messages comes from before the device's
// identity reply replaces it.
enum class ControllerSubIdSource
{
    fixed,          // a constant of the model
    currentMemberId // the member id of the current environment's device
};

// What a controller model module adds to its row of the model table: the
// default images, the parameter layout, the block lists and its protocol.
// Family id, scene count, global data size, chunk ids, extensions and texts
// stay in the model table.
struct ControllerModelSpec
{
    int modelIndex;
    int sceneSize;
    const std::uint8_t* defaultImage; // sceneSize bytes
    const char* stringTableName;

    ControllerSubIdSource subIdSource;
    int fixedSubId;    // the sub id when subIdSource is fixed
    int fallbackSubId; // a command's sub id when there is no current environment

    // Groups over a shared relative list (a base or a stride) check the
    // element; the others answer the same row for any element.
    std::span<const ParameterGroup> groups;

    // Parameters a control's block carries, and those a reset copies from
    // the default scene, in order; indexed by edit type, none past the end.
    std::span<const std::span<const int>> blockLists;
    std::span<const std::span<const int>> initialiseLists;

    // How the model's transfers speak to the device; by default the plain
    // first generation.
    ControllerProtocol protocol{};
    // The global data image (the model-table row's global size); null gives
    // zeros. Unused by models without global data.
    const std::uint8_t* defaultGlobalImage = nullptr;
};
