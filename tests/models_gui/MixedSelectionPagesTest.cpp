// Every scene page of every controller model, opened on two controls of one
// edit type: a number the two disagree on shows no value (the slider keeps
// the value it had), one they agree on shows its value.

#include "ControllerModelCases.h"
#include "ControllerPageTesting.h"

#include "support/ControllerTesting.h"

#include "editor/ParameterEditComponent.h"
#include "editor/ParameterSlider.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GuiController.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneParameterTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace controller_test;

namespace
{
// Walks depth-first in child order and stops at each ParameterSlider without looking inside it.
// The order is the same on every call for one page, which lets the test pair sliders with saved
// values by index.
void collectSliders(juce::Component& parent, std::vector<ParameterSlider*>& sliders)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* slider = dynamic_cast<ParameterSlider*>(child))
            sliders.push_back(slider);
        else
            collectSliders(*child, sliders);
    }
}

// Every parameter of the control's group in the model's table.
std::vector<int> parametersOf(const SceneDataAccessor& accessor, const ParameterInformation& control)
{
    std::vector<int> parameters;
    for (int p = 0; p < accessor.getParameterTable()->getParameterCount(control.group); ++p)
        parameters.push_back(p);
    return parameters;
}

class MixedSelectionPages : public ::testing::TestWithParam<ControllerCase>
{
protected:
    // Members initialise in declaration order, each from the one above it, so the host must stay
    // first and the scene last.
    controller_test::HostWithEnvironment host{*GetParam().model, 0};
    DeviceEnvironment& environment = host.environment();
    SceneDataAccessor& accessor = *environment.getSceneDataAccessor();
    SceneData& scene = *DataCenter::getCurrentSceneData(environment.getDataCenter());

    // The second control takes the first one's values, or a value next to each.
    void copyValues(const ParameterInformation& from, const ParameterInformation& to, bool apart)
    {
        for (int p : parametersOf(accessor, from))
        {
            int value = accessor.getValue(&scene, from.group, from.element, p);
            if (apart)
                value += value < accessor.getMax(&scene, to.group, to.element, p) ? 1 : -1;
            accessor.setValue(&scene, to.group, to.element, p, value);
        }
    }
};

TEST_P(MixedSelectionPages, ANumberTheSelectionDisagreesOnShowsNoValue)
{
    auto& gui = *environment.getGuiController();
    // The first two controls of every edit type that has two.
    std::map<int, std::vector<ParameterInformation*>> byEditType;
    for (int i = 0; i < gui.getNumControllers(); ++i)
        if (auto* control = gui.getController(i); control->editType > 0)
            byEditType[control->editType].push_back(control);

    for (const auto& [editType, controls] : byEditType)
    {
        // An edit type with a single control cannot form a two-control selection.
        if (controls.size() < 2)
            continue;
        const auto& first = *controls[0];
        const auto& second = *controls[1];
        SCOPED_TRACE("edit type " + std::to_string(editType));
        juce::Array<ParameterInformation*> selection{controls[0], controls[1]};

        // With every value apart, each slider of the new page must show no text.
        copyValues(first, second, true);
        std::unique_ptr<juce::Component> page(gui.createEditComponent(editType, selection));
        ASSERT_NE(page, nullptr);
        // A page that is not a ParameterEditComponent makes the reference cast throw
        // std::bad_cast, which fails the test.
        auto& edit = dynamic_cast<ParameterEditComponent&>(*page);
        std::vector<ParameterSlider*> sliders;
        collectSliders(*page, sliders);
        if (sliders.empty())
            continue;
        for (auto* slider : sliders)
            EXPECT_EQ(textOf(*slider), "") << slider->getName() << " on a new page";

        // With the values copied equal and the page refreshed, each slider shows text. Its value
        // is kept to compare after the next split.
        copyValues(first, second, false);
        edit.refresh();
        std::vector<double> agreed;
        for (auto* slider : sliders)
        {
            EXPECT_NE(textOf(*slider), "") << slider->getName() << " agreed on";
            agreed.push_back(slider->getValue());
        }

        // Splitting the values again clears the text on refresh but leaves each slider at the
        // value it showed while the two agreed.
        copyValues(first, second, true);
        edit.refresh();
        for (size_t i = 0; i < sliders.size(); ++i)
        {
            EXPECT_EQ(textOf(*sliders[i]), "") << sliders[i]->getName() << " after a refresh";
            EXPECT_EQ(sliders[i]->getValue(), agreed[i]) << sliders[i]->getName() << " keeps its value";
        }
    }
}

// One test instance runs per model from everyControllerModel, named by controllerCaseName.
INSTANTIATE_TEST_SUITE_P(EveryController, MixedSelectionPages, ::testing::ValuesIn(everyControllerModel()),
                         controllerCaseName);
} // namespace
