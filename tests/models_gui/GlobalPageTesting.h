#pragma once

// A test editor holding a controller model's real environment, and the bytes
// of its global data as the global pages read and write them.

#include "support/MessagePump.h"
#include "support/TestEditor.h"

#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "framework/ControllerModel.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GlobalData.h"
#include "midi/DeviceId.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace tessary_test
{
class GlobalPageBench
{
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit GlobalPageBench(const ControllerModel& model)
    {
        DeviceId id;
        id.modelIndex = model.getModelIndex();
        editor.replaceDeviceEnvironment(
            std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(model, id)));
    }

    DataCenter& document() const { return *editor.getDeviceEnvironment()->getDataCenter(); }
    GlobalData& global() const { return *document().getGlobalData(); }
    Bytes bytes() const { return Bytes(global().getData(), global().getData() + global().getSize()); }

    // Stores bytes behind the pages' back, as a file or the device would,
    // and lets every page hear of it.
    void store(std::initializer_list<std::pair<int, int>> values)
    {
        for (const auto& [byte, value] : values)
            global().getData()[byte] = (std::uint8_t) value;
        postBroadcastMessage(Message4Param::dataChanged);
        pumpMessages(40);
    }
    void store(int byte, int value) { store({{byte, value}}); }

    // A byte stored from outside and what a tab's chooser shows for it.
    struct StoredChoice
    {
        int tab;
        const char* name;
        int byte, stored;
        const char* shown;
    };
    // Each case on the default image; chooser(tab, name) finds the widget.
    template <class Find> void expectShown(std::initializer_list<StoredChoice> cases, Find chooser)
    {
        for (const auto& c : cases)
        {
            global().initialise();
            store(c.byte, c.stored);
            EXPECT_EQ(chooser(c.tab, c.name).getText(), c.shown) << c.name << " " << c.stored;
        }
    }

    TestEditor editor;
};
} // namespace tessary_test
