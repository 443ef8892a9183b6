#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace tessary_editor::platform
{
// One running editor per user. The first start holds a lock file and listens
// on a Unix-domain socket (mode 0600, in $XDG_RUNTIME_DIR or a private folder
// in the temp folder); a later start hands its command line over that socket
// and exits. Only processes of the same user are accepted.
class SingleInstance
{
public:
    enum class Role
    {
        primary,     // this process holds the lock
        secondary,   // another process holds it
        unavailable, // no safe place for the lock: run on without the rule
    };

    static constexpr const char* baseName = "vexlo-tessary-editor";
    // Largest command line accepted from another start.
    static constexpr size_t maxCommandLineBytes = 256 * 1024;

    // folder: where the lock and socket live; by default the runtime folder.
    explicit SingleInstance(const juce::File& folder = {});
    ~SingleInstance();

    // Takes the lock when it is free. Call once.
    Role claim();
    Role getRole() const { return role; }

    // Primary only: accepts command lines of later starts and hands each to
    // handler on the message thread. False when the socket cannot be opened.
    bool startListening(std::function<void(const juce::String&)> handler);
    void stopListening();

    // Secondary only: sends commandLine to the primary, waiting up to
    // timeoutMs for it to be listening and to confirm receipt.
    bool sendToPrimary(const juce::String& commandLine, int timeoutMs = 5000);

    juce::File getSocketFile() const;
    juce::File getLockFile() const;

    // Joins argv[1..] into one line the way the open-document road splits it:
    // arguments with blanks are put in double quotes.
    static juce::String joinCommandLine(int argc, const char* const* argv);

private:
    struct Listener;

    juce::File folder;
    Role role = Role::unavailable;
    int lockFd = -1;
    std::unique_ptr<Listener> listener;

    JUCE_DECLARE_NON_COPYABLE(SingleInstance)
};
} // namespace tessary_editor::platform
