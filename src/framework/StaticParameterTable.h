#pragma once

#include "framework/ParameterGroup.h"
#include "framework/SceneParameterTable.h"

#include <span>

// A parameter table over constant groups of rows: what most models need.
// A model's table class passes its groups:
//
//     class AmbrelSceneParameterTable : public StaticParameterTable
//     {
//     public:
//         AmbrelSceneParameterTable() : StaticParameterTable(ambrelGroups) {}
//     };
class StaticParameterTable : public SceneParameterTable
{
public:
    // groups must outlive the table (they are normally static).
    explicit StaticParameterTable(std::span<const ParameterGroup> groups);

    bool lookUp(ParameterRow& row, int group, int element, int parameter) const override;
    int getGroupCount() const override;
    int getElementCount(int group) const override;
    int getParameterCount(int group) const override;

protected:
    const ParameterGroup* findGroup(int group) const;

private:
    std::span<const ParameterGroup> groups;
};
