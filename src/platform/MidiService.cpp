/*
 * Chooses and holds the process's single MidiService. getInstance creates it lazily under a mutex
 * through create, which picks the ALSA sequencer or the virtual service from TESSARY_MIDI, while
 * setInstance overrides that choice.
 */
#include "platform/MidiService.h"

#include "platform/AlsaMidiService.h"
#include "platform/VirtualMidiService.h"

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace tessary_editor::platform
{
namespace
{
std::mutex instanceMutex;
std::shared_ptr<MidiService> instance;
// This flag is kept apart from instance so that a null result, from forced ALSA failing, is
// remembered and create is not retried on every call.
bool instanceChosen = false;

std::shared_ptr<MidiService> makeVirtual()
{
    auto service = std::make_shared<VirtualMidiService>();
    // Without a socket path the virtual service still works inside the process. A listen failure
    // is printed, and the service is returned anyway.
    if (const char* path = std::getenv("TESSARY_MIDI_SOCKET"); path != nullptr && *path != 0)
    {
        std::string error;
        if (service->listenOnSocket(path, error))
            std::cerr << "MIDI service: other programs may join at " << path << std::endl;
        else
            std::cerr << error << std::endl;
    }
    return service;
}

} // namespace

std::shared_ptr<MidiService> MidiService::create()
{
    const char* forced = std::getenv("TESSARY_MIDI");
    const std::string choice = forced != nullptr ? forced : "";

    // Any value other than "virtual", empty or unknown included, tries ALSA first; only "alsa"
    // turns an ALSA failure into nullptr.
    if (choice != "virtual")
    {
        if (auto alsa = AlsaMidiService::open())
        {
            std::cerr << "MIDI service: ALSA sequencer" << std::endl;
            return std::shared_ptr<MidiService>(std::move(alsa));
        }
        if (choice == "alsa")
        {
            std::cerr << "MIDI service: the ALSA sequencer was asked for and cannot be opened" << std::endl;
            return nullptr;
        }
    }
    std::cerr << "MIDI service: virtual"
              << (choice == "virtual" ? "" : " (the ALSA sequencer cannot be opened)") << std::endl;
    return makeVirtual();
}

MidiService* MidiService::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instanceChosen)
    {
        instanceChosen = true;
        instance = create();
    }
    // The shared pointer stays in the static, so this raw pointer remains usable until setInstance
    // replaces it.
    return instance.get();
}

void MidiService::setInstance(std::shared_ptr<MidiService> service)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    instanceChosen = true;
    instance = std::move(service);
}
} // namespace tessary_editor::platform
