/*
 * Holds one device's editing environment and owns the data center, accessors, GUI controller,
 * connection manager, string table and sysex generator passed to it. It listens to the message
 * engine for device rescans to track whether its device is still connected. It also implements the
 * parameter and scene clipboard commands. Clipboard data is tagged with a type built from the
 * model's display name, so only data of the same model can be pasted. Edits go through the
 * editor's undo manager as actions, and each command opens its own transaction.
 */
#include "framework/DeviceEnvironment.h"

#include "base/CZQBClipboard.h"
#include "base/Message4Param.h"
#include "base/MessageEngine.h"
#include "base/StringTable.h"
#include "framework/CurrentDeviceEnvironment.h"
#include "framework/DataCenter.h"
#include "framework/EditorContext.h"
#include "framework/FileAccessor.h"
#include "framework/GlobalDataAccessor.h"
#include "framework/GlobalParameterDataAccessor.h"
#include "framework/GuiController.h"
#include "framework/InitializeBlockAction.h"
#include "framework/InitializeSceneDataAction.h"
#include "framework/ParameterBlockSet.h"
#include "framework/SceneData.h"
#include "framework/SceneDataAccessor.h"
#include "framework/SceneParameterTable.h"
#include "framework/SetBlockDataAction.h"
#include "framework/SetSceneDataAction.h"
#include "framework/SupportedModels.h"
#include "midi/ConnectedDeviceIdList.h"
#include "midi/ConnectionManager.h"
#include "midi/SysExGenerator.h"

#include <cstring>
#include <iostream>
#include <mutex>

DeviceEnvironment::DeviceEnvironment(const DeviceId& id, DataCenter* center, SceneDataAccessor* scenes,
                                     GlobalParameterDataAccessor* globals, FileAccessor* files,
                                     GuiController* gui, ConnectionManager* connections,
                                     StringTable* stringTable, SysExGenerator* generator)
    : dataCenter(center), sceneAccessor(scenes), globalAccessor(globals), deviceId(id), fileAccessor(files),
      guiController(gui), connectionManager(connections), strings(stringTable), sysExGenerator(generator)
{
    // The destructor removes this registration. When there is no engine, rescans never reach this
    // environment.
    if (auto* engine = MessageEngine::getInstance())
        engine->addListener(this);
}

DeviceEnvironment::~DeviceEnvironment()
{
    if (auto* engine = MessageEngine::getInstance())
        engine->removeListener(this);

    // Members are released in an explicit order, from the sysex generator first to the data center
    // last.
    sysExGenerator.reset();
    strings.reset();
    connectionManager.reset();
    guiController.reset();
    fileAccessor.reset();
    legacyGlobalAccessor.reset();
    globalAccessor.reset();
    sceneAccessor.reset();
    dataCenter.reset();
}

void DeviceEnvironment::setGlobalDataAccessor(GlobalDataAccessor* accessor)
{
    legacyGlobalAccessor.reset(accessor);
}

void DeviceEnvironment::handleMessage(const juce::Message& message)
{
    // Only Message4Param messages carrying deviceListRescanned are acted on; all other messages
    // are ignored.
    if (auto* m = Message4Param::from(message))
        if (m->id == Message4Param::deviceListRescanned)
            onMidiDeviceChanged();
}

namespace
{
// Two ids match when the model index and both port names are equal. The online flag and any other
// fields are not compared.
bool samePorts(const DeviceId& a, const DeviceId& b)
{
    return a.modelIndex == b.modelIndex && a.inputName == b.inputName && a.outputName == b.outputName;
}
} // namespace

void DeviceEnvironment::onMidiDeviceChanged()
{
    std::cerr << "DeviceEnvironment::onMidiDeviceChanged" << std::endl;
    auto* list = ConnectedDeviceIdList::getInstance();
    if (list == nullptr)
        return;

    // The list's lock is held for the whole scan, so entries cannot change between getCount and
    // getDeviceId.
    std::scoped_lock guard(list->getLock());
    const int count = list->getCount();
    const char* result = nullptr;

    // An online device stays online only if some entry has the same ports. Otherwise it is marked
    // offline, and its stored ports are kept for a later reconnect.
    if (deviceId.online)
    {
        bool listed = false;
        for (int i = 0; i < count && !listed; ++i)
            listed = samePorts(list->getDeviceId(i), deviceId);
        if (listed)
            result = "Not changed..";
        else
        {
            deviceId.online = false;
            result = "Connected -> Disconnected";
        }
    }
    else
    {
        // An offline device first looks for its earlier ports, then for any entry of the same
        // model, and the first match is copied over deviceId whole. Example: if the stored ports
        // A/B are gone and the list has the same model on C/D, the second loop takes C/D.
        for (int i = 0; i < count && result == nullptr; ++i)
        {
            const auto entry = list->getDeviceId(i);
            if (samePorts(entry, deviceId))
            {
                deviceId = entry;
                result = "Connected (that have connected before)";
            }
        }
        for (int i = 0; i < count && result == nullptr; ++i)
        {
            const auto entry = list->getDeviceId(i);
            if (entry.modelIndex == deviceId.modelIndex)
            {
                deviceId = entry;
                result = "Connected (new)";
            }
        }
    }

    // The outcome is only logged. When an offline device finds no entry, result stays null and
    // nothing is printed.
    if (result != nullptr)
        std::cerr << result << std::endl;
}

// ---- clipboard ----

namespace
{
// An empty set puts nothing on the clipboard. Otherwise the set's XML text goes on as UTF-8 bytes
// under the given type.
void putOnClipboard(const ParameterBlockSet& set, const juce::String& type)
{
    if (set.size() == 0)
        return;
    auto xml = set.createXml();
    auto* clipboard = CZQBClipboard::getInstance();
    if (xml == nullptr || clipboard == nullptr)
        return;
    const auto text = xml->toString();
    juce::MemoryBlock payload(text.toRawUTF8(), text.getNumBytesAsUTF8());
    clipboard->copyText(type, payload);
}

// A block from the clipboard made fit for one control: pairs whose parameter
// the control's table row does not have are dropped. The editor's own copy
// comes back byte for byte, stored values outside a row's range included;
// text from another program arrives unchecked, so its values are held to the
// row's range.
ParameterBlockData fitToControl(const ParameterBlockData& block, const SceneDataAccessor& accessor,
                                const SceneData* scene, const ParameterInformation& control, bool holdToRows)
{
    // Starting from a copy keeps every field except the pairs, including editType, and the pairs
    // are then rebuilt.
    ParameterBlockData fitted = block;
    fitted.pairs.clear();
    const auto* table = accessor.getParameterTable();
    if (table == nullptr)
        return fitted;
    for (const auto& pair : block.pairs)
    {
        ParameterRow row;
        // A pair is dropped when the table has no row for the control's group, element and
        // parameter, or when the row does not fit the scene's image size.
        if (!table->lookUp(row, control.group, control.element, pair.parameterId) ||
            !row.fitsImage(scene->getSize()))
            continue;
        if (!holdToRows)
        {
            fitted.addPair(pair.parameterId, pair.value);
            continue;
        }
        const int low = accessor.getMin(scene, control.group, control.element, pair.parameterId);
        const int high = accessor.getMax(scene, control.group, control.element, pair.parameterId);
        // When the range is inverted, the low bound is stored. Example: with a range of 0 to 127,
        // a value of 200 is stored as 127.
        fitted.addPair(pair.parameterId, low <= high ? juce::jlimit(low, high, pair.value) : low);
    }
    return fitted;
}
} // namespace

juce::String DeviceEnvironment::getParameterClipboardType(int modelIndex)
{
    return SupportedModels::getDisplayName(modelIndex) + " - SceneParameter";
}

juce::String DeviceEnvironment::getSceneClipboardType(int modelIndex)
{
    return SupportedModels::getDisplayName(modelIndex) + " - SceneData";
}

void DeviceEnvironment::copyParameters()
{
    auto* scene = DataCenter::getCurrentSceneData(dataCenter.get());
    if (guiController == nullptr || sceneAccessor == nullptr || scene == nullptr)
        return;
    ParameterBlockSet set;
    // Each selected control contributes one block, in the order getSelectedControllers returns the
    // controls.
    for (auto* control : guiController->getSelectedControllers())
        set.add(sceneAccessor->getBlock(scene, control));
    putOnClipboard(set, getParameterClipboardType(getModelIndex()));
}

void DeviceEnvironment::cutParameters()
{
    auto* scene = DataCenter::getCurrentSceneData(dataCenter.get());
    auto* undo = getEditorUndoManager();
    if (guiController == nullptr || sceneAccessor == nullptr || scene == nullptr || undo == nullptr)
        return;
    // Each control's block is read before its initialising action runs, so the clipboard receives
    // the values as they were before the cut. All actions join one transaction, so one undo
    // restores them all.
    const int sceneIndex = dataCenter->getCurrentScene();
    ParameterBlockSet set;
    undo->beginNewTransaction("CutParameters");
    for (auto* control : guiController->getSelectedControllers())
    {
        set.add(sceneAccessor->getBlock(scene, control));
        undo->perform(new InitializeBlockAction(this, sceneIndex, *control), "CutParameter");
    }
    putOnClipboard(set, getParameterClipboardType(getModelIndex()));
}

void DeviceEnvironment::clearParameters()
{
    auto* scene = DataCenter::getCurrentSceneData(dataCenter.get());
    auto* undo = getEditorUndoManager();
    if (guiController == nullptr || sceneAccessor == nullptr || scene == nullptr || undo == nullptr)
        return;
    const int sceneIndex = dataCenter->getCurrentScene();
    // This uses the same transaction name as cut, but it reads no blocks and leaves the clipboard
    // untouched.
    undo->beginNewTransaction("CutParameters");
    for (auto* control : guiController->getSelectedControllers())
        undo->perform(new InitializeBlockAction(this, sceneIndex, *control), "CutParameter");
}

void DeviceEnvironment::pasteParameters()
{
    auto* clipboard = CZQBClipboard::getInstance();
    auto* scene = DataCenter::getCurrentSceneData(dataCenter.get());
    auto* undo = getEditorUndoManager();
    if (clipboard == nullptr || guiController == nullptr || sceneAccessor == nullptr || scene == nullptr ||
        undo == nullptr)
        return;

    juce::MemoryBlock payload;
    bool ownCopy = false;
    ParameterBlockSet remaining;
    // ownCopy reports whether the payload came from this editor. The paste stops silently when
    // there is no text of this model's type or when the text does not parse.
    if (!clipboard->pasteText(getParameterClipboardType(getModelIndex()), payload, &ownCopy) ||
        !remaining.readClipboardText(payload))
        return;

    const int sceneIndex = dataCenter->getCurrentScene();
    undo->beginNewTransaction("PasteBlockData");
    // Each selected control takes the first remaining block of its edit type, and that block is
    // then removed, so blocks are matched in clipboard order and each is used at most once.
    // Example: with blocks A and B of type x and three controls of type x, the first control gets
    // A, the second gets B and the third gets nothing.
    for (auto* control : guiController->getSelectedControllers())
    {
        for (int i = 0; i < remaining.size(); ++i)
        {
            const auto block = remaining.get(i);
            if (block.editType != control->editType)
                continue;
            // Values are held to the row ranges only when the text did not come from this editor.
            undo->perform(new SetBlockDataAction(this, sceneIndex,
                                                 fitToControl(block, *sceneAccessor, scene, *control, !ownCopy),
                                                 *control),
                          "SetBlockData");
            remaining.remove(i);
            break;
        }
    }
}

void DeviceEnvironment::copySceneData()
{
    auto* clipboard = CZQBClipboard::getInstance();
    auto* scene = DataCenter::getCurrentSceneData(dataCenter.get());
    // The copy requires an editor context, although it needs no undo manager. The payload is the
    // scene's raw image bytes.
    if (EditorContext::get() == nullptr || clipboard == nullptr || scene == nullptr)
        return;
    clipboard->copyText(getSceneClipboardType(getModelIndex()),
                        juce::MemoryBlock(scene->getData(), (size_t) scene->getSize()));
}

void DeviceEnvironment::cutSceneData()
{
    auto* clipboard = CZQBClipboard::getInstance();
    auto* scene = DataCenter::getCurrentSceneData(dataCenter.get());
    auto* undo = getEditorUndoManager();
    if (clipboard == nullptr || scene == nullptr || undo == nullptr)
        return;
    undo->beginNewTransaction("CutSceneData");
    // The bytes are copied before the initialising action runs, so the clipboard holds the scene
    // as it was.
    clipboard->copyText(getSceneClipboardType(getModelIndex()),
                        juce::MemoryBlock(scene->getData(), (size_t) scene->getSize()));
    undo->perform(new InitializeSceneDataAction(this, dataCenter->getCurrentScene()), "CutSceneData");
}

void DeviceEnvironment::pasteSceneData()
{
    auto* clipboard = CZQBClipboard::getInstance();
    auto* undo = getEditorUndoManager();
    if (dataCenter == nullptr || clipboard == nullptr || undo == nullptr)
        return;
    juce::MemoryBlock payload;
    if (!clipboard->pasteText(getSceneClipboardType(getModelIndex()), payload))
        return;
    std::unique_ptr<SceneData> pasted(dataCenter->createSceneData());
    // Only a payload of exactly one scene is taken: anything else is not a
    // scene of this model and would be cut short or padded with defaults.
    if (pasted == nullptr || payload.getSize() != (size_t) pasted->getSize())
        return;
    // The bytes go into a scratch scene made by the data center, which pasted holds until this
    // method returns.
    std::memcpy(pasted->getData(), payload.getData(), payload.getSize());
    undo->beginNewTransaction("PasteSceneData");
    undo->perform(new SetSceneDataAction(this, dataCenter->getCurrentScene(), pasted.get()), "PasteSceneData");
}

void DeviceEnvironment::clearSceneData()
{
    auto* undo = getEditorUndoManager();
    if (CZQBClipboard::getInstance() == nullptr || undo == nullptr)
        return;
    undo->beginNewTransaction("ClearSceneData");
    // Without a data center, the clear targets scene index 0.
    undo->perform(new InitializeSceneDataAction(this, dataCenter != nullptr ? dataCenter->getCurrentScene() : 0),
                  "ClearSceneData");
}
