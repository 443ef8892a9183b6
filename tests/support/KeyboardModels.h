#pragma once

// The six keyboard controllers as the tests walk them: each model's classes
// behind one small record, so a table of cases can name a model.

#include "support/ScopedEnvironment.h"
#include "support/TestEditor.h"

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

class ControllerModel;
class DeviceEnvironment;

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

// The editor (as the lower layers see it) with an undo manager, holding the
// model's environment, assembled as the application does, for a device with
// the given member id.
class HostWithEnvironment
{
public:
    HostWithEnvironment(const KeyboardModel& model, int memberId);
    // The same for any controller model of the application's list.
    HostWithEnvironment(const ControllerModel& module, int memberId);
    ~HostWithEnvironment();
    DeviceEnvironment& environment() const;
    juce::UndoManager& undoManager() const;

private:
    std::unique_ptr<tessary_test::TestEditor> editor;
};

// SHA-256 of bytes, lower-case hex.
std::string sha256Hex(const void* bytes, size_t size);
std::string digestOf(const Data& data);
std::string digestOf(const juce::MemoryBlock& block);

// Fills an image with a pattern of the seed, unlike any default image.
void scribble(Data& data, int seed);

// What reading a settings file gives: the FileException's key, or empty.
juce::String fileReadKey(const std::function<void(juce::InputStream&)>& read, const juce::MemoryBlock& file);
} // namespace keyboard_test
