#pragma once

// What the tests of every controller model share: a host holding a model's
// environment, digests of images and files, and the key of a refused file.

#include "support/TestEditor.h"

#include "midi/Data.h"

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>
#include <string>

class ControllerModel;
class DeviceEnvironment;

namespace controller_test
{
// The editor (as the lower layers see it) with an undo manager, holding the
// environment of a controller model, assembled as the application does, for
// a device with the given member id.
class HostWithEnvironment
{
public:
    HostWithEnvironment(const ControllerModel& module, int memberId);
    ~HostWithEnvironment();
    DeviceEnvironment& environment() const;
    juce::UndoManager& undoManager() const;

private:
    std::unique_ptr<tessary_test::TestEditor> editor;
};

// SHA-256 of bytes, lower-case hex.
std::string sha256Hex(const void* bytes, size_t size);
std::string digestOf(const Data& data);
std::string digestOf(const juce::MemoryBlock& block);

// Fills an image with a pattern of the seed, unlike any default image.
void scribble(Data& data, int seed);

// What reading a settings file gives: the FileException's key, or empty.
juce::String fileReadKey(const std::function<void(juce::InputStream&)>& read, const juce::MemoryBlock& file);
} // namespace controller_test
