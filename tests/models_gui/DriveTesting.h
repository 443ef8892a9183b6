#pragma once

#include "editor/ConnectionDialog.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "gui/MasterGuiManager.h"
#include "support/EditorHostFixture.h"
#include "support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessary_test
{
// Presses OK on a transfer dialog that waits for it, noting the status it showed.
class DialogOk : public juce::Timer
{
public:
    explicit DialogOk(MasterGuiManager& gui) : guiManager(gui) { startTimer(10); }
    ~DialogOk() override { stopTimer(); }
    void timerCallback() override
    {
        if (auto* dialog = guiManager.getRunningDialog())
        {
            if (dialog->getOkButton().isVisible() && dialog->getOkButton().isEnabled())
            {
                statuses.add(dialog->getStatusText());
                dialog->getOkButton().triggerClick();
            }
        }
    }
    MasterGuiManager& guiManager;
    juce::StringArray statuses;
};

// A click (mouse up) on a component, as on a panel cell.
inline void clickOn(juce::Component& target)
{
    const juce::Point<float> at(5.0f, 5.0f);
    target.mouseUp(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f,
                                    0.0f, 0.0f, &target, &target, juce::Time::getCurrentTime(), at,
                                    juce::Time::getCurrentTime(), 1, false));
    pumpMessages(40);
}

// A mouse press on a component with the given buttons, as a user gives it.
inline void pressOn(juce::Component& target, juce::ModifierKeys buttons = {})
{
    const juce::Point<float> at(10.0f, 10.0f);
    target.mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, buttons, 0.0f, 0.0f,
                                      0.0f, 0.0f, 0.0f, &target, &target, juce::Time::getCurrentTime(), at,
                                      juce::Time::getCurrentTime(), 1, false));
}

// A picture of a component for a person to look at, written to
// $TESSARY_SCREENSHOT_DIR/<name>.png when that is set.
inline void snapshotFor(juce::Component& component, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable("TESSARY_SCREENSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    auto image = component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    auto file = juce::File(folder).getChildFile(name + ".png");
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
}

// A first-generation global dump as the editor exports it: channel 1, the
// model id in three bytes, sub id 0, the length of the 7-bit packed image
// plus one, function 51, the packed image.
inline SimulatedController::Bytes firstGenerationGlobalDump(unsigned int modelId,
                                                            const SimulatedController::Bytes& image)
{
    const auto packed = SimulatedController::pack(image);
    SimulatedController::Bytes dump;
    const unsigned int header[] = {0xF0u, 0x42u, 0x40u, 0x00u, (modelId >> 8) & 0x7Fu, modelId & 0xFFu, 0x00u,
                                   0x7Fu, (unsigned int) packed.size() + 1, 0x51u};
    for (unsigned int byte : header)
        dump.push_back((std::uint8_t) byte);
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    return dump;
}

// A drive of a controller model's editor: commands as the menus invoke them
// and the bytes of the document the editor holds.
class ControllerEditorDrive : public EditorHostFixture
{
protected:
    using Bytes = SimulatedController::Bytes;

    bool command(juce::CommandID id)
    {
        const bool done = host->getCommandManager()->invokeDirectly(id, false);
        pumpMessages(40);
        return done;
    }

    DataCenter& data() const { return *host->getDeviceEnvironment()->getDataCenter(); }
    Bytes sceneBytes(int scene) const
    {
        const auto* s = data().getSceneData(scene);
        return Bytes(s->getData(), s->getData() + s->getSize());
    }
    Bytes globalBytes() const
    {
        const auto* g = data().getGlobalData();
        return Bytes(g->getData(), g->getData() + g->getSize());
    }

    GlobalData& global() const { return *data().getGlobalData(); }

    // The global page the editor shows over the panel, as the model's page class.
    template <class Page> Page* openGlobalPage()
    {
        host->showGlobalEditOverlay();
        pumpMessages(60);
        return dynamic_cast<Page*>(main()->getGlobalPage());
    }

    // File > Save Global Data Dump Message into file; the bytes written (none without a file).
    Bytes exportGlobalDump(const juce::File& file)
    {
        dialogs.answerFile(file);
        command(ActionManager::fileSaveGlobalDumpSysEx);
        juce::MemoryBlock written;
        if (!file.loadFileAsData(written))
            return {};
        return Bytes((const std::uint8_t*) written.getData(),
                     (const std::uint8_t*) written.getData() + written.getSize());
    }

    // A picture of the whole window for a person to look at, when asked for.
    void snapshot(const juce::String& name) { snapshotFor(*window(), name); }
};
} // namespace tessary_test
