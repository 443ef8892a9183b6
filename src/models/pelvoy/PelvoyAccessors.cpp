/*
 * Implements the Pelvoy scene and global accessors on the framework bases, adding what the tables
 * alone do not give. The scene name is stored as raw bytes of the common group, and the knob bank
 * is one program-wide value that getValue and setValue catch before the base sees it. Panel cell
 * rows map to parameters through displayParameters. Both accessors send block requests through
 * blockOf, so a block asked of absent data still names its control. The global accessor reads and
 * writes the chord-set names by byte offset, and findCurrent reaches it through the current device
 * environment.
 */
#include "models/pelvoy/PelvoyAccessors.h"

#include "base/StringTable.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/ParameterTableAccess.h"
#include "framework/SceneNameBytes.h"
#include "models/pelvoy/PelvoyData.h"
#include "models/pelvoy/PelvoyParameterTables.h"

#include <array>
#include <functional>

// Shared by every scene accessor instance; atomic, so loads and stores from different threads
// don't race.
std::atomic<int> PelvoySceneDataAccessor::knobBank{0};

namespace
{
using pelvoy::buttonGroup;
using pelvoy::commonGroup;
using pelvoy::knobGroup;
// Edit types that hasBlock leaves out of the scene's block range 1 to 9.
constexpr int keyboardEditType = 5;
constexpr int knobSelectEditType = 10;
// One byte fewer than the name field: setSceneName puts a blank in the tenth byte instead of a
// character.
constexpr int maxSceneNameCharacters = 9;

// The parameter of each group that a panel cell row shows; -1 none.
// Rows: MIDI channel, assign type, behaviour, note/CC, off/lower, on/upper.
constexpr int noRow = -1;
// Indexed [group][displayType]. For example, group 7 (Knob) with display type 5 gives parameter 2,
// while display type 1 gives noRow, so getWheelParameter returns false.
constexpr std::array<std::array<int, 6>, 9> displayParameters{{
    {noRow, noRow, noRow, noRow, noRow, noRow},                         // Common
    {0, noRow, noRow, noRow, noRow, noRow},                             // Keyboard
    {noRow, noRow, noRow, noRow, noRow, noRow},                         // MIDI2.0(PE)
    {noRow, noRow, noRow, noRow, noRow, noRow},                         // Arp
    {noRow, noRow, noRow, noRow, noRow, noRow},                         // Chord
    {0, noRow, noRow, PelvoySceneDataParameterTable::wheelModCc, 1, 2}, // Wheel
    {0, 1, noRow, 2, noRow, noRow},                                     // Encoder: its "REW" assignment
    {0, noRow, noRow, noRow, 1, 2},                                     // Knob
    {0, 1, 2, 3, 4, 5},                                                 // Button
}};

// With absent data a block still carries its model and control, without pairs.
ParameterBlockData blockOf(int model, const Data* data, const ParameterInformation* control,
                           const std::function<ParameterBlockData()>& read)
{
    // This path runs only when data is absent but a control is given: it reads with a null buffer
    // and no pairs, keeping model and control. Every other case runs the base accessor's read.
    if (data == nullptr && control != nullptr)
        return ParameterTableAccess::readBlock(nullptr, model, *control, {});
    return read();
}

} // namespace

// The scene table and the reference scene are created here and handed to the base accessor.
PelvoySceneDataAccessor::PelvoySceneDataAccessor(StringTable* stringTable)
    : SceneDataAccessor(pelvoy::modelIndex, new PelvoySceneDataParameterTable(), stringTable,
                        new PelvoySceneData(), ValueTextWithoutData::ofValueZero)
{
}

juce::String PelvoySceneDataAccessor::getSceneName(const SceneData* scene) const
{
    if (scene == nullptr)
        return {};
    // Reads one raw value per byte from parameters 0 up to sceneNameBytes of the common group's
    // element 0, then decodes them as a name.
    std::array<std::uint8_t, pelvoy::sceneNameBytes> bytes{};
    for (int i = 0; i < pelvoy::sceneNameBytes; ++i)
        bytes[(size_t) i] = (std::uint8_t) getRawValue(scene, commonGroup, 0, i);
    return SceneNameBytes::read(bytes.data(), pelvoy::sceneNameBytes);
}

void PelvoySceneDataAccessor::setSceneName(SceneData* scene, const juce::String& name)
{
    if (scene == nullptr)
        return;
    // Nine characters at most: the tenth byte is always a blank.
    std::array<std::uint8_t, pelvoy::sceneNameBytes> bytes{};
    // No byte is stored before this check, so a name that write rejects leaves the scene
    // unchanged.
    if (!SceneNameBytes::write(bytes.data(), maxSceneNameCharacters, name))
        return;
    // Set after the encode, over the zero the array held at this index.
    bytes[maxSceneNameCharacters] = ' ';
    for (int i = 0; i < pelvoy::sceneNameBytes; ++i)
        setRawValue(scene, commonGroup, 0, i, bytes[(size_t) i]);
}

juce::String PelvoySceneDataAccessor::getElementLabel(const SceneData*, int group, int element) const
{
    // Button labels come by index from the string table's ButtonNames list; with no string table
    // the label is empty.
    if (group == buttonGroup && element >= 0 && element < pelvoy::buttonCount)
        return getStringTable() != nullptr ? getStringTable()->getString("ButtonNames", element)
                                           : juce::String();
    // Knobs are labelled one-based: element 0 is shown as "1".
    if (group == knobGroup && element >= 0 && element < pelvoy::knobCount)
        return juce::String(element + 1);
    return {};
}

ParameterBlockData PelvoySceneDataAccessor::getBlock(const SceneData* scene,
                                                     const ParameterInformation* control) const
{
    // The lambda captures by reference and runs only inside blockOf, while scene and control are
    // still in scope.
    return blockOf(getModelIndex(), scene, control,
                   [&] { return SceneDataAccessor::getBlock(scene, control); });
}

bool PelvoySceneDataAccessor::hasBlock(const ParameterInformation& control) const
{
    // For example, edit type 5 gives false, 6 gives true and 0 gives false.
    return control.editType >= 1 && control.editType <= 9 && control.editType != keyboardEditType &&
           control.editType != knobSelectEditType;
}

int PelvoySceneDataAccessor::getValue(const SceneData* scene, int group, int element, int parameter) const
{
    // The knob bank is answered before the base, so no scene is read whatever group and element
    // are passed.
    if (parameter == knobBankParameter)
        return getKnobBank();
    return SceneDataAccessor::getValue(scene, group, element, parameter);
}

void PelvoySceneDataAccessor::setValue(SceneData* scene, int group, int element, int parameter, int value)
{
    if (parameter == knobBankParameter)
    {
        // The value goes to the shared bank, and the scene itself is not touched.
        setKnobBank(value);
        return;
    }
    SceneDataAccessor::setValue(scene, group, element, parameter, value);
}

bool PelvoySceneDataAccessor::getWheelParameter(int& parameter, const SceneData*, int group, int,
                                                int displayType) const
{
    // An out-of-range group or display type returns false and leaves parameter unchanged; scene
    // and element play no part.
    if (group < 0 || group >= (int) displayParameters.size() || displayType < 0 ||
        displayType >= (int) displayParameters[0].size())
        return false;
    const int found = displayParameters[(size_t) group][(size_t) displayType];
    if (found == noRow)
        return false;
    parameter = found;
    return true;
}

PelvoyGlobalParameterDataAccessor::PelvoyGlobalParameterDataAccessor(StringTable* stringTable)
    : GlobalParameterDataAccessor(pelvoy::modelIndex, new PelvoyGlobalDataParameterTable(), stringTable,
                                  new PelvoyGlobalData(), ValueTextWithoutData::ofValueZero)
{
}

ParameterBlockData PelvoyGlobalParameterDataAccessor::getBlock(const GlobalData* data,
                                                               const ParameterInformation* control) const
{
    return blockOf(getModelIndex(), data, control,
                   [&] { return GlobalParameterDataAccessor::getBlock(data, control); });
}

bool PelvoyGlobalParameterDataAccessor::hasBlock(const ParameterInformation& control) const
{
    return control.editType >= 1 && control.editType <= 4;
}

PelvoyGlobalParameterDataAccessor* PelvoyGlobalParameterDataAccessor::findCurrent(GlobalData*& data)
{
    // Cleared first, so every path that returns null also leaves data null.
    data = nullptr;
    auto* environment = getCurrentDeviceEnvironment();
    if (environment == nullptr || environment->getDataCenter() == nullptr)
        return nullptr;
    auto* accessor =
        dynamic_cast<PelvoyGlobalParameterDataAccessor*>(environment->getGlobalParameterDataAccessor());
    // Global data is fetched only when the environment's accessor is a Pelvoy one.
    if (accessor != nullptr)
        data = environment->getDataCenter()->getGlobalData();
    // An accessor whose document has no global data is reported as null too.
    return data != nullptr ? accessor : nullptr;
}

juce::String PelvoyGlobalParameterDataAccessor::getChordSetName(const GlobalData* data, int chordSet) const
{
    ParameterRow row;
    // Returns empty unless the chord set has a name row and its name bytes lie wholly inside the
    // data buffer.
    if (data == nullptr || data->getData() == nullptr ||
        !ParameterTableAccess::lookUp(getParameterTable(), row,
                                      PelvoyGlobalDataParameterTable::chordSetNameGroup, chordSet, 0) ||
        row.byteOffset + pelvoy::chordSetNameBytes > data->getSize())
        return {};
    return SceneNameBytes::read(data->getData() + row.byteOffset, pelvoy::chordSetNameBytes);
}

void PelvoyGlobalParameterDataAccessor::setChordSetName(GlobalData* data, int chordSet,
                                                        const juce::String& name)
{
    // Null data and out-of-range chord sets are ignored; each name byte is then stored through
    // setRawValue as its own parameter.
    if (data == nullptr || chordSet < 0 || chordSet >= pelvoy::chordSetCount)
        return;
    std::array<std::uint8_t, pelvoy::chordSetNameBytes> bytes{};
    // A rejected name writes nothing.
    if (!SceneNameBytes::write(bytes.data(), pelvoy::chordSetNameBytes, name))
        return;
    for (int i = 0; i < pelvoy::chordSetNameBytes; ++i)
        setRawValue(data, PelvoyGlobalDataParameterTable::chordSetNameGroup, chordSet, i, bytes[(size_t) i]);
}
