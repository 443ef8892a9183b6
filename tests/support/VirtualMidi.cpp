/*
 * Creates the virtual MIDI service once per process, under std::call_once so that concurrent first
 * calls agree, installs it as the MIDI service instance, and returns that same object on every
 * call.
 */
#include "support/VirtualMidi.h"

#include <memory>
#include <mutex>

namespace tessary_test
{
tessary_editor::platform::VirtualMidiService& virtualMidiService()
{
    static std::once_flag once;
    static std::shared_ptr<tessary_editor::platform::VirtualMidiService> service;
    std::call_once(once,
                   []
                   {
                       service = std::make_shared<tessary_editor::platform::VirtualMidiService>();
                       tessary_editor::platform::MidiService::setInstance(service);
                   });
    return *service;
}
} // namespace tessary_test
