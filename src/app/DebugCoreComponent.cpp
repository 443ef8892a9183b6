/*
 * Shows the core objects as a two-column tree. Names and nesting levels come from coreObjectRows;
 * values come from getValueText, which walks from the host through the managers and the device
 * environment to the data center each time a cell is painted. Addresses are shown as the hex of
 * their low 32 bits and flags as 0 or 1; most rows are empty when an object above them is missing.
 * The row index links the order of coreObjectRows to the cases in getValueText, so a new row needs
 * both, plus numRows. timerCallback reloads and repaints the table.
 */
#include "app/DebugCoreComponent.h"

#include "app/ActionManager.h"
#include "app/DebugTableStyle.h"
#include "app/Host.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/SceneSet.h"
#include "framework/SupportedModels.h"
#include "gui/MainWindow.h"
#include "gui/MasterGuiManager.h"

// clang-format off
const std::array<DebugCoreComponent::CoreObjectRow, DebugCoreComponent::numRows> DebugCoreComponent::coreObjectRows = {{
    {0, "Host"},
    {1, "Current Model"},
    {1, "MasterGuiManager"},
    {2, "MainWindow"},
    {2, "MainComponent"},
    {1, "MasterConnectionManager"},
    {1, "ActionManager"},
    {2, "MenuEnable"},
    {1, "MenuBarManager"},
    {1, "DeviceEnvironment"},
    {2, "EditTypeId"},
    {2, "ParameterTypeId"},
    {2, "DeviceId::ModelId"},
    {2, "DeviceId::Connected"},
    {2, "DeviceId::MidiInIndex"},
    {2, "DeviceId::MidiInName"},
    {2, "DeviceId::MidiOutIndex"},
    {2, "DeviceId::MidiOutName"},
    {2, "CurrentScene"},
    {2, "DataCenter"},
    {3, "SceneSet"},
    {4, "NumScenes"},
    {3, "GlobalData"},
    {3, "CurrentSceneNumber"},
    {3, "isModified"},
    {3, "GlobalModified"},
    {3, "Saved File"},
    {2, "SceneDataAccessor"},
    {2, "GlobalDataAccessor"},
    {2, "FileAccessor"},
    {2, "GuiController"},
    {1, "FileManager"},
}};
// clang-format on

namespace
{
// These IDs are used both when the columns are added and in paintCell to tell the columns apart.
constexpr int parameterColumn = 1;
constexpr int valueColumn = 2;

juce::String number(int value)
{
    return juce::String(value);
}
} // namespace

DebugCoreComponent::DebugCoreComponent()
{
    debug_table_style::configureTable(table);
    debug_table_style::addColumn(table, "Parameter", parameterColumn, 250);
    debug_table_style::addColumn(table, "Value", valueColumn, 250);
    table.setModel(this);
    addAndMakeVisible(table);
}

DebugCoreComponent::~DebugCoreComponent()
{
    stopTimer();
    table.setModel(nullptr);
}

juce::String DebugCoreComponent::formatAddress(const void* address)
{
    // Only the low 32 bits are kept, with no leading zeros: 0x00007f12345678ab becomes
    // "0x345678ab", 0x0000abcd becomes "0xabcd", and null becomes "0x0".
    const auto low = static_cast<juce::uint32>(reinterpret_cast<std::uintptr_t>(address) & 0xffffffffu);
    return "0x" + juce::String::toHexString(static_cast<juce::int64>(low));
}

juce::String DebugCoreComponent::getValueText(int row)
{
    // Each pointer is null when any link above it is missing, so every case can test one pointer.
    auto* host = Host::getInstance();
    auto* gui = host != nullptr ? host->getMasterGuiManager() : nullptr;
    auto* actions = host != nullptr ? host->getActionManager() : nullptr;
    auto* environment = host != nullptr ? host->getDeviceEnvironment() : nullptr;
    auto* dataCenter = environment != nullptr ? environment->getDataCenter() : nullptr;
    auto* window = gui != nullptr ? gui->getMainWindow() : nullptr;
    // With no environment, a default DeviceId is used, so rows 12 to 17 still show its values
    // rather than empty text.
    const DeviceId id = environment != nullptr ? environment->getDeviceId() : DeviceId();

    // Rows 0, 2, 5, 9 and 19 format the pointer directly and show "0x0" when it is null; most
    // other rows are empty when their parent is missing.
    switch (row)
    {
    case 0:
        return formatAddress(host);
    case 1:
        return host != nullptr && environment != nullptr
                   ? SupportedModels::getDisplayName(environment->getModelIndex())
                   : juce::String();
    case 2:
        return formatAddress(gui);
    case 3:
        return gui != nullptr ? formatAddress(window) : juce::String();
    case 4:
        return gui != nullptr ? formatAddress(window != nullptr ? window->getClassicContent() : nullptr)
                              : juce::String();
    case 5:
        return formatAddress(host != nullptr ? host->getMasterConnectionManager() : nullptr);
    case 6:
        return host != nullptr ? formatAddress(actions) : juce::String();
    case 7:
        // MenuEnable shows whether the editor is shown, as 1 or 0.
        return actions != nullptr ? number(actions->isEditorShown() ? 1 : 0) : juce::String();
    case 8:
        return host != nullptr ? formatAddress(host->getMenuBarManager()) : juce::String();
    case 9:
        return formatAddress(environment);
    case 10:
        return environment != nullptr ? number(environment->getCommonEditType()) : juce::String();
    case 11:
        return environment != nullptr ? number(environment->getDisplayType()) : juce::String();
    case 12:
        return SupportedModels::getDisplayName(id.modelIndex);
    case 13:
        return number(id.online ? 1 : 0);
    case 14:
        return number(id.inputIndex);
    case 15:
        return id.inputName;
    case 16:
        return number(id.outputIndex);
    case 17:
        return id.outputName;
    case 18:
        return environment != nullptr ? formatAddress(DataCenter::getCurrentSceneData(dataCenter))
                                      : juce::String();
    case 19:
        return formatAddress(dataCenter);
    case 20:
        return dataCenter != nullptr ? formatAddress(dataCenter->getSceneSet()) : juce::String();
    case 21:
        if (dataCenter == nullptr)
            return {};
        // This is 0 when the data center exists but has no scene set.
        return number(dataCenter->getSceneSet() != nullptr ? dataCenter->getSceneSet()->getNumScenes() : 0);
    case 22:
        return dataCenter != nullptr ? formatAddress(dataCenter->getGlobalData()) : juce::String();
    case 23:
        return dataCenter != nullptr ? number(dataCenter->getCurrentScene()) : juce::String();
    case 24:
        return dataCenter != nullptr ? number(dataCenter->isSceneModified() ? 1 : 0) : juce::String();
    case 25:
        return dataCenter != nullptr ? number(dataCenter->isGlobalModified() ? 1 : 0) : juce::String();
    case 26:
        return dataCenter != nullptr ? dataCenter->getFilePath() : juce::String();
    case 27:
        return environment != nullptr ? formatAddress(environment->getSceneDataAccessor()) : juce::String();
    case 28:
        if (environment == nullptr)
            return {};
        // Older models keep a global accessor of the first kind.
        if (environment->getGlobalParameterDataAccessor() != nullptr)
            return formatAddress(environment->getGlobalParameterDataAccessor());
        // Without the first kind of accessor, the row shows the other global accessor.
        return formatAddress(environment->getGlobalDataAccessor());
    case 29:
        return environment != nullptr ? formatAddress(environment->getFileAccessor()) : juce::String();
    case 30:
        return environment != nullptr ? formatAddress(environment->getGuiController()) : juce::String();
    case 31:
        return host != nullptr ? formatAddress(host->getFileManager()) : juce::String();
    default:
        return {};
    }
}

void DebugCoreComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(debug_table_style::pageColour));
}

void DebugCoreComponent::resized()
{
    table.setBounds(getLocalBounds());
}

void DebugCoreComponent::timerCallback()
{
    table.updateContent();
    table.repaint();
}

int DebugCoreComponent::getNumRows()
{
    return numRows;
}

void DebugCoreComponent::paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected)
{
    debug_table_style::paintRowBackground(g, row, width, height, selected);
}

void DebugCoreComponent::paintCell(juce::Graphics& g, int row, int column, int width, int height, bool)
{
    // Rows outside coreObjectRows are left blank.
    if (row < 0 || row >= numRows)
        return;
    if (column == parameterColumn)
        debug_table_style::paintCellText(g, coreObjectRows[(size_t) row].name,
                                         coreObjectRows[(size_t) row].level * 30 + 5, width, height);
    else if (column == valueColumn)
        debug_table_style::paintCellText(g, getValueText(row), 5, width, height);
}
