#pragma once

// The controller models as the application lists them, for suites that check
// the same rules of every model: one case per model, named after it.

#include "framework/ControllerModel.h"
#include "midi/ModelTable.h"
#include "models/ControllerModelList.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace controller_test
{
struct ControllerCase
{
    const ControllerModel* model;
    const ModelTableRow* row;
};

inline std::vector<ControllerCase> everyControllerModel()
{
    std::vector<ControllerCase> cases;
    for (const auto* model : controllerModelList())
        cases.push_back({model, ModelTable::findRow(model->getModelIndex())});
    return cases;
}

inline void PrintTo(const ControllerCase& c, std::ostream* os)
{
    *os << c.row->name;
}

inline std::string controllerCaseName(const ::testing::TestParamInfo<ControllerCase>& info)
{
    return info.param.row->name;
}
} // namespace controller_test
