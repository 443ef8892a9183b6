#include "app/FileManager.h"

FileManager::FileManager() = default;
FileManager::~FileManager() = default;

bool FileManager::openFile(const juce::String&, bool)
{
    return false;
}
bool FileManager::saveSceneSet(DeviceEnvironment*)
{
    return false;
}
bool FileManager::saveSceneSetAs(DeviceEnvironment*)
{
    return false;
}
bool FileManager::writeSceneSetFile(DeviceEnvironment*, SceneSet*, const juce::String&)
{
    return false;
}
bool FileManager::readSceneDataFile(DeviceEnvironment*, SceneData*, const juce::String&)
{
    return false;
}
void FileManager::openGlobalDataFile(DeviceEnvironment*) {}
bool FileManager::readGlobalDataFile(DeviceEnvironment*, GlobalData*, const juce::String&)
{
    return false;
}
bool FileManager::saveGlobalDataFile(DeviceEnvironment*)
{
    return false;
}

void FileManager::resetDocument(DeviceEnvironment*) {}

juce::File FileManager::withExpectedExtension(const juce::File& chosen, const juce::String&)
{
    return chosen;
}

bool FileManager::writeFile(const juce::File&, const std::function<void(juce::OutputStream&)>&)
{
    return false;
}

void FileManager::finishOpen(DataCenter*, const juce::String&) {}
