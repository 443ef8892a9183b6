// Every panel cell of every controller model of the application's list,
// under every display type the model offers, in English and in Japanese:
// the cell shows text, and the text it draws is whole (no ellipsis, no
// character dropped) and inside the cell, with the cell's own font. The
// values shown are the default scene's and the smallest and largest value of
// the parameter the wheel edits under that display type.

#include "models_gui/ControllerModelCases.h"

#include "support/ScopedEnvironment.h"
#include "support/ScopedStringTable.h"

#include "app/Host.h"
#include "editor/ParameterDisplayComponent.h"
#include "editor/ParameterDisplayComponentHolder.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/GuiController.h"
#include "framework/ParameterInformation.h"
#include "framework/SceneDataAccessor.h"
#include "midi/DeviceId.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace
{
using controller_test::ControllerCase;

// The model's editor as the host holds it, with its cells, in one language.
class ModelCells
{
public:
    // The model list is registered before the host is acquired, then an undo manager is set, then
    // the environment for the case's model index is installed; cells are made only when the host
    // holds an environment, so with none the holder stays empty and the test's null-environment
    // assertion fails.
    ModelCells(const ControllerCase& tested, bool japanese) : strings(japanese)
    {
        ControllerModelRegistry::setModels(controllerModelList());
        host = Host::acquire();
        host->setUndoManager(
            std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
        DeviceId id;
        id.modelIndex = tested.row->index;
        host->replaceDeviceEnvironment(std::unique_ptr<DeviceEnvironment>(createDeviceEnvironment(id)));
        if (environment() != nullptr)
        {
            juce::Array<ParameterDisplayComponent*> made;
            environment()->getGuiController()->createParameterDisplays(made, holder.get());
            for (auto* cell : made)
                holder->addCell(cell);
        }
    }
    // Teardown runs in reverse: cells are destroyed first because they show the environment, then
    // the environment and undo manager are removed before the host is released, and the model list
    // is cleared so the next case starts from an empty registry.
    ~ModelCells()
    {
        holder.reset();
        host->replaceDeviceEnvironment(nullptr);
        host->setUndoManager(nullptr);
        Host::release();
        ControllerModelRegistry::setModels({});
    }

    // The host's current environment, null when construction installed none; scene dereferences it
    // and must only be called once that check has passed.
    DeviceEnvironment* environment() const { return host->getDeviceEnvironment(); }
    SceneData* scene() const { return DataCenter::getCurrentSceneData(environment()->getDataCenter()); }

    // Members are constructed in declaration order, so the settings home and string table exist
    // before the constructor body acquires the host, and outlive the destructor body that releases
    // it.
    tessary_test::ScopedSettingsHome home;
    tessary_test::ScopedStringTable strings;
    Host* host = nullptr;
    // Cells go before the environment they show.
    std::unique_ptr<ParameterDisplayComponentHolder> holder =
        std::make_unique<ParameterDisplayComponentHolder>();
};

// Whether the cell draws its lines whole and inside its bounds.
::testing::AssertionResult showsWholeText(const ParameterDisplayComponent& cell)
{
    // Only the first two lines count as drawn text, with spaces removed: lines "Vol" and "1 27"
    // give "Vol127". Whitespace glyphs are skipped below likewise, so the two strings can be
    // compared character for character.
    const auto lines = cell.getDisplayStrings();
    juce::String drawn;
    for (int i = 0; i < juce::jmin(2, lines.size()); ++i)
        drawn += lines[i].removeCharacters(" ");
    if (drawn.isEmpty())
        return ::testing::AssertionFailure() << "no text: \"" << lines.joinIntoString("|") << "\"";

    // The cell's own layout routine places every line in the cell's bounds; a glyph it drops or
    // replaces makes laidOut differ from drawn.
    auto glyphs = ParameterDisplayComponent::layOutLines(lines, cell.getLocalBounds());
    juce::String laidOut;
    const auto bounds = cell.getLocalBounds().toFloat();
    for (int g = 0; g < glyphs.getNumGlyphs(); ++g)
    {
        const auto& glyph = glyphs.getGlyph(g);
        if (glyph.isWhitespace())
            continue;
        laidOut += juce::String::charToString(glyph.getCharacter());
        // Half a pixel of slack on each side absorbs rounding of float glyph positions: in a cell
        // 60 wide, a glyph ending at 60.4 passes and one ending at 60.6 fails.
        if (glyph.getLeft() < bounds.getX() - 0.5f || glyph.getRight() > bounds.getRight() + 0.5f)
            return ::testing::AssertionFailure() << "\"" << lines.joinIntoString("|") << "\" leaves the cell";
    }
    if (laidOut != drawn)
        return ::testing::AssertionFailure()
               << "\"" << lines.joinIntoString("|") << "\" drawn as \"" << laidOut << "\"";
    return ::testing::AssertionSuccess();
}

// The model's row name plus the language, so a row named "Ambrel" run in Japanese gives
// "AmbrelJapanese".
std::string caseName(const ::testing::TestParamInfo<std::tuple<ControllerCase, bool>>& info)
{
    return std::string(std::get<0>(info.param).row->name) +
           (std::get<1>(info.param) ? "Japanese" : "English");
}

class ControllerCellConformance : public ::testing::TestWithParam<std::tuple<ControllerCase, bool>>
{
};
} // namespace

TEST_P(ControllerCellConformance, EveryCellShowsWholeTextUnderEveryDisplayType)
{
    const auto& [tested, japanese] = GetParam();
    ModelCells model(tested, japanese);
    auto* environment = model.environment();
    ASSERT_NE(environment, nullptr);
    auto& gui = *environment->getGuiController();
    auto& accessor = *environment->getSceneDataAccessor();
    auto* scene = model.scene();
    // The loops below would pass vacuously without cells or display types, so both are required.
    ASSERT_GT(model.holder->getNumCells(), 0);
    ASSERT_GT(gui.getNumDisplayTypes(), 0);

    for (int type = 0; type < gui.getNumDisplayTypes(); ++type)
    {
        // The display type is set before any cell is read, so every check below sees that type's
        // text.
        environment->setDisplayType(type);
        for (int index = 0; index < model.holder->getNumCells(); ++index)
        {
            const auto& cell = *model.holder->getCell(index);
            const auto* control = gui.getController(index);
            ASSERT_NE(control, nullptr) << index;
            SCOPED_TRACE("display type " + juce::String(type) + " \"" + gui.getDisplayTypeName(type) +
                         "\", cell " + juce::String(index));
            EXPECT_TRUE(showsWholeText(cell));

            int parameter = 0;
            // A control with no wheel parameter under this display type gets only the
            // default-scene check above.
            if (!accessor.getWheelParameter(parameter, scene, control->group, control->element, type))
                continue;
            // The value is put back after the min and max so later cells and display types start
            // from the default scene again.
            const int before = accessor.getValue(scene, control->group, control->element, parameter);
            for (const int value : {accessor.getMin(scene, control->group, control->element, parameter),
                                    accessor.getMax(scene, control->group, control->element, parameter)})
            {
                accessor.setValue(scene, control->group, control->element, parameter, value);
                EXPECT_TRUE(showsWholeText(cell)) << "at " << value;
            }
            accessor.setValue(scene, control->group, control->element, parameter, before);
        }
    }
}

// Combine crosses each model with false and true, so every model runs once in English and once in
// Japanese.
INSTANTIATE_TEST_SUITE_P(EveryModel, ControllerCellConformance,
                         ::testing::Combine(::testing::ValuesIn(controller_test::everyControllerModel()),
                                            ::testing::Bool()),
                         caseName);
