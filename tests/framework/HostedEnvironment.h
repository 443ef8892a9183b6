#pragma once

// An editor holding an environment of the framework's test model, with its
// undo manager, for tests of what reaches the document through the editor.
// The framework's suites run on the editor as the lower layers see it
// (TestEditor); the GUI suites run the same cases on the application's host.
// Settings go to a temporary folder.

#include "FrameworkDoubles.h"

#include "support/ScopedEnvironment.h"
#include "support/TestEditor.h"

#include "framework/DeviceEnvironment.h"

#include <gtest/gtest.h>

namespace framework_doubles
{
// How a fixture brings up and takes down the editor it runs in.
template <class Editor> struct EditorLifetime;

template <> struct EditorLifetime<tessary_test::TestEditor>
{
    static tessary_test::TestEditor* start() { return new tessary_test::TestEditor(); }
    static void stop(tessary_test::TestEditor* editor) { delete editor; }
};

template <class Editor> class HostedEnvironmentOn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = std::make_unique<tessary_test::ScopedSettingsHome>();
        folder = home->folder;
        host = EditorLifetime<Editor>::start();
        ASSERT_NE(host, nullptr);
        installEnvironment(16, true);
    }

    void TearDown() override
    {
        EditorLifetime<Editor>::stop(host);
        host = nullptr;
        home.reset();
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

    std::unique_ptr<tessary_test::ScopedSettingsHome> home;
    juce::File folder;
    Editor* host = nullptr;
};

using HostedEnvironment = HostedEnvironmentOn<tessary_test::TestEditor>;
} // namespace framework_doubles
