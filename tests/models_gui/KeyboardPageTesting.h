#pragma once

// What the page tests of the keyboard models share: a host with a real
// environment of the model; the hands on a page's widgets are every page
// test's (ControllerPageTesting.h).

#include "ControllerPageTesting.h"

#include "support/KeyboardModels.h"
#include "support/MessagePump.h"

#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"

namespace keyboard_test
{
// A host holding the model's environment, and controls to select on it.
class PageBench : public controller_test::ControlSelections
{
public:
    explicit PageBench(const std::string& modelName) : model(keyboardModel(modelName)), host(model, 0) {}

    SceneData& scene() const { return *DataCenter::getCurrentSceneData(host.environment().getDataCenter()); }
    SceneDataAccessor& accessor() const { return *host.environment().getSceneDataAccessor(); }
    int value(int group, int element, int parameter) const
    {
        return accessor().getValue(&scene(), group, element, parameter);
    }
    // Stores a value without an undo step, as a receive or a file would.
    void store(int group, int element, int parameter, int value) const
    {
        accessor().setValue(&scene(), group, element, parameter, value);
    }
    juce::UndoManager& undo() const { return host.undoManager(); }
    // Lets message 1 reach the pages after a write.
    static void settle() { controller_test::settlePages(); }

    const KeyboardModel& model;
    HostWithEnvironment host;
};

using controller_test::ControlSelections;
using controller_test::enabledStates;
using controller_test::maker;
using controller_test::PageMaker;
using controller_test::pick;
using controller_test::slide;
using controller_test::textOf;
using controller_test::wheel;
using controller_test::widget;
} // namespace keyboard_test
