#pragma once

// A started host with every manager of the classic editor and an
// environment of a stand-in controller model whose files and dumps are real,
// for tests of the commands, the file manager and the discard question.
// Dialogs are answered by a script; settings live in a temporary folder.

#include "app/ActionManager.h"
#include "app/FileManager.h"
#include "app/Host.h"
#include "app/MenuBarManager.h"
#include "base/MessageEngine.h"
#include "framework/ChunkFileAccessor.h"
#include "framework/DataCenter.h"
#include "framework/DeviceEnvironment.h"
#include "framework/FileException.h"
#include "framework/GlobalData.h"
#include "framework/SceneData.h"
#include "framework/SceneSet.h"
#include "gui/MasterGuiManager.h"
#include "midi/MasterConnectionManager.h"
#include "midi/SysExGenerator.h"
#include "platform/Dialogs.h"

#include "support/ControllerModelDouble.h"
#include "support/MessageLog.h"
#include "support/MessagePump.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace commands_test
{
using tessary_editor::platform::Dialogs;
using tessary_editor::platform::ScriptedDialogs;

// The real chunk files of a model; can be told to fail half way through a
// write, as a full disk would.
class FailableFileAccessor : public ChunkFileAccessor
{
public:
    FailableFileAccessor(const char* sceneDataId, const char* sceneSetId, const char* globalDataId)
        : ChunkFileAccessor(sceneDataId, sceneSetId, globalDataId, true)
    {
    }

    void writeSceneSet(const SceneSet& sceneSet, juce::OutputStream& stream) override
    {
        if (failWrites)
        {
            stream.writeString("partial");
            throw FileException(FileException::writeError);
        }
        ChunkFileAccessor::writeSceneSet(sceneSet, stream);
    }

    static inline bool failWrites = false;
};

// Dumps made of the image bytes between F0 and F7, or nothing.
class DumpGenerator : public SysExGenerator
{
public:
    juce::MemoryBlock createSceneDataDump(Data* data, int channel) override { return dump(data, channel); }
    juce::MemoryBlock createGlobalDataDump(Data* data, int channel) override
    {
        return globalDumps ? dump(data, channel) : juce::MemoryBlock();
    }

    static juce::MemoryBlock dump(Data* data, int channel)
    {
        juce::MemoryBlock block;
        const juce::uint8 start[] = {0xf0, (juce::uint8) channel};
        block.append(start, 2);
        for (int i = 0; i < data->getSize(); ++i)
        {
            const auto b = (juce::uint8)(data->getData()[i] & 0x7f);
            block.append(&b, 1);
        }
        const juce::uint8 end = 0xf7;
        block.append(&end, 1);
        return block;
    }

    static inline bool globalDumps = true;
};

using tessary_test::MessageLog;

class CommandsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.environment.set("TESSARY_PREFERRED_LANGUAGE", preferredLanguage);
        home.environment.set("TESSARY_LOCALE_LANGUAGE", localeLanguage);
        home.environment.set("TESSARY_MIDI", "virtual");
        Dialogs::setInstance(&dialogs);
        FailableFileAccessor::failWrites = false;
        DumpGenerator::globalDumps = true;

        host = Host::acquire();
        host->setActionManager(std::make_unique<ActionManager>());
        host->setCommandManager(std::make_unique<juce::ApplicationCommandManager>());
        host->setMenuBarManager(std::make_unique<MenuBarManager>(*host->getCommandManager()));
        host->setMasterGuiManager(std::make_unique<MasterGuiManager>());
        host->setUndoManager(
            std::make_unique<juce::UndoManager>(Host::undoMaxUnits, Host::undoMinTransactions));
        host->setFileManager(std::make_unique<FileManager>());
        host->setMasterConnectionManager(std::make_unique<MasterConnectionManager>());
        host->setUpCommandsAndMenus();
        ActionManager::quitHandler = [this] { ++quitRequests; };

        folder = home.folder.getChildFile("documents");
        folder.createDirectory();
        log = std::make_unique<MessageLog>();
    }

    void TearDown() override
    {
        log.reset();
        ActionManager::quitHandler = nullptr;
        while (Host::getInstance() != nullptr)
            Host::release();
        Dialogs::setInstance(nullptr);
        tessary_test::pumpMessages(10);
    }

    // An environment of a stand-in for a model of the table (its index, scene
    // count and sizes), with real chunk files and the editor shown.
    DeviceEnvironment* install(const tessary_test::ControllerModelSpec& spec, const char* dataId,
                               const char* setId, const char* globalId)
    {
        DeviceId device;
        device.modelIndex = spec.modelIndex;
        auto environment = std::make_unique<DeviceEnvironment>(
            device, new tessary_test::DoubleDataCenter(spec), nullptr, nullptr,
            new FailableFileAccessor(dataId, setId, globalId), nullptr,
            tessary_test::makeDoubleConnectionManager(spec), nullptr, new DumpGenerator());
        host->replaceDeviceEnvironment(std::move(environment));
        host->getActionManager()->setEditorShown(true);
        return host->getDeviceEnvironment();
    }

    DeviceEnvironment* installBostin()
    {
        return install(tessary_test::controller_models::bostin, "BOSTScnD", "BOSTScnS", "BOSTGlbD");
    }

    DeviceEnvironment* installAmbrel()
    {
        return install(tessary_test::controller_models::ambrel, "AMBRScnD", "AMBRScnS", "");
    }

    DataCenter* document() const { return host->getDeviceEnvironment()->getDataCenter(); }

    // Gives every byte of every scene a value of its own, so copies show.
    static void fill(SceneSet& set, int seed)
    {
        for (int s = 0; s < set.getNumScenes(); ++s)
            for (int i = 0; i < set.getScene(s)->getSize(); ++i)
                set.getScene(s)->getData()[i] = (std::uint8_t)((seed + s * 7 + i) & 0x7f);
    }

    static std::vector<std::uint8_t> bytes(const Data& data)
    {
        return {data.getData(), data.getData() + data.getSize()};
    }

    static std::vector<std::vector<std::uint8_t>> bytes(const SceneSet& set)
    {
        std::vector<std::vector<std::uint8_t>> all;
        for (int s = 0; s < set.getNumScenes(); ++s)
            all.push_back(bytes(*set.getScene(s)));
        return all;
    }

    bool invoke(juce::CommandID id)
    {
        return host->getActionManager()->perform(juce::ApplicationCommandTarget::InvocationInfo(id));
    }

    // The messages posted so far, delivered.
    void deliver() { tessary_test::pumpMessages(20); }

    // Set by a derived fixture's constructor to run in another language.
    std::string preferredLanguage = "en-US";
    std::string localeLanguage = "en";

    tessary_test::ScopedSettingsHome home;
    ScriptedDialogs dialogs;
    Host* host = nullptr;
    juce::File folder;
    std::unique_ptr<MessageLog> log;
    int quitRequests = 0;
};
} // namespace commands_test
