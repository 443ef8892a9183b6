#pragma once

// A running host holding an environment of the framework's test model, with
// the host's undo manager, for tests of what reaches the document through
// the host. Preferences go to a temporary folder.

#include "FrameworkDoubles.h"

#include "app/Host.h"
#include "framework/DeviceEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace framework_doubles
{
class HostedEnvironment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = juce::File::createTempFile("framework-host");
        ASSERT_TRUE(folder.createDirectory());
        setenv("XDG_CONFIG_HOME", folder.getFullPathName().toRawUTF8(), 1);
        setenv("HOME", folder.getFullPathName().toRawUTF8(), 1);

        host = Host::acquire();
        ASSERT_NE(host, nullptr);
        host->setUndoManager(
            std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
        installEnvironment(16, true);
    }

    void TearDown() override
    {
        Host::release();
        folder.deleteRecursively();
    }

    void installEnvironment(int scenes, bool withGlobalData)
    {
        DeviceId id;
        id.modelIndex = testModelIndex;
        auto* strings = makeTestStrings().release();
        host->replaceDeviceEnvironment(std::make_unique<DeviceEnvironment>(
            id, new TestDataCenter(scenes, withGlobalData), new TestSceneAccessor(strings),
            withGlobalData ? new TestGlobalAccessor(strings) : nullptr, nullptr, nullptr, nullptr, strings,
            nullptr));
    }

    DeviceEnvironment* environment() const { return host->getDeviceEnvironment(); }
    DataCenter* dataCenter() const { return environment()->getDataCenter(); }
    SceneData* scene(int index) const { return dataCenter()->getSceneData(index); }
    juce::UndoManager& undoManager() const { return *host->getUndoManager(); }

    Host* host = nullptr;
    juce::File folder;
};
} // namespace framework_doubles
