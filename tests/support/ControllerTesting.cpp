/*
 * Helpers shared by controller-model tests. They provide a host that owns a TestEditor whose
 * environment is assembled by the factory for a model and member id, hex SHA-256 digests of images
 * and blocks, a seeded fill pattern, and the key of a FileException raised while reading a file
 * image.
 */
#include "support/ControllerTesting.h"

#include "framework/ControllerModel.h"
#include "framework/DeviceEnvironment.h"
#include "framework/DeviceEnvironmentFactory.h"
#include "framework/FileException.h"
#include "midi/DeviceId.h"

#include <juce_cryptography/juce_cryptography.h>

namespace controller_test
{
HostWithEnvironment::HostWithEnvironment(const ControllerModel& module, int memberId)
    : editor(std::make_unique<tessary_test::TestEditor>())
{
    DeviceId id;
    id.modelIndex = module.getModelIndex();
    id.memberId = memberId;
    editor->replaceDeviceEnvironment(
        std::unique_ptr<DeviceEnvironment>(DeviceEnvironmentFactory::assemble(module, id)));
}

HostWithEnvironment::~HostWithEnvironment() = default;

DeviceEnvironment& HostWithEnvironment::environment() const
{
    return *editor->getDeviceEnvironment();
}

juce::UndoManager& HostWithEnvironment::undoManager() const
{
    return *editor->getUndoManager();
}

std::string sha256Hex(const void* bytes, size_t size)
{
    // The toolkit's hex string separates bytes with spaces, and removing them gives one continuous
    // digest.
    return juce::SHA256(bytes, size).toHexString().removeCharacters(" ").toStdString();
}

std::string digestOf(const Data& data)
{
    return sha256Hex(data.getData(), (size_t) data.getSize());
}

std::string digestOf(const juce::MemoryBlock& block)
{
    return sha256Hex(block.getData(), block.getSize());
}

void scribble(Data& data, int seed)
{
    // Byte i gets i * 31 + seed truncated to 8 bits; with seed 5, byte 2 is 67 and byte 9 is 284,
    // stored as 28.
    for (int i = 0; i < data.getSize(); ++i)
        data.getData()[i] = (std::uint8_t) (i * 31 + seed);
}

juce::String fileReadKey(const std::function<void(juce::InputStream&)>& read, const juce::MemoryBlock& file)
{
    // The stream reads the block in place without copying it.
    juce::MemoryInputStream in(file, false);
    try
    {
        read(in);
    }
    catch (const FileException& e)
    {
        return e.getKey();
    }
    // A read that finishes without throwing gives an empty key, and exceptions other than
    // FileException propagate to the caller.
    return {};
}
} // namespace controller_test
