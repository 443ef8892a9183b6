#pragma once

// The six keyboard controllers as the tests walk them: each model's classes
// behind one small record, so a table of cases can name a model.

#include "support/ControllerTesting.h"
#include "support/ScopedEnvironment.h"

#include "base/CZQBResource.h"
#include "base/StringTable.h"
#include "framework/DataCenter.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "models/controller/ControllerModelSpec.h"
#include "models/controller/ControllerModule.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace keyboard_test
{
struct KeyboardModel
{
    std::string name;
    int modelIndex;
    const ControllerModelSpec* spec;
    std::function<SceneDataAccessor*(StringTable*)> makeAccessor;
    std::function<DataCenter*()> makeDataCenter;
    std::function<SceneData*()> makeScene;
    const ControllerModule* module;
};

// Parameterised tests print a model by its name.
inline void PrintTo(const KeyboardModel& model, std::ostream* os)
{
    *os << model.name;
}

// Parameterised tests name their cases after the model.
struct ModelName
{
    template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
};

const std::vector<KeyboardModel>& allKeyboardModels();
const KeyboardModel& keyboardModel(const std::string& name);

// The model's accessor over its embedded string table, with one scene at the
// default image to read and write. Holds the resource service for its life.
class AccessorFixture
{
public:
    explicit AccessorFixture(const KeyboardModel& model);
    ~AccessorFixture();

    StringTable& strings() { return *stringTable; }
    SceneDataAccessor& accessor() { return *sceneAccessor; }
    SceneData& scene() { return *sceneData; }

private:
    std::unique_ptr<StringTable> stringTable;
    std::unique_ptr<SceneDataAccessor> sceneAccessor;
    std::unique_ptr<SceneData> sceneData;
};

// The editor with the model's environment, for a keyboard model's record.
class HostWithEnvironment : public controller_test::HostWithEnvironment
{
public:
    using controller_test::HostWithEnvironment::HostWithEnvironment;
    HostWithEnvironment(const KeyboardModel& model, int memberId);
};

using controller_test::digestOf;
using controller_test::fileReadKey;
using controller_test::scribble;
using controller_test::sha256Hex;
} // namespace keyboard_test
