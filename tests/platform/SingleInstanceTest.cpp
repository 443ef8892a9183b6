/*
 * Exercises SingleInstance in a private folder. claim() takes a lock that makes the caller primary
 * or secondary, or unavailable if the folder is not private. The primary's startListening creates
 * a Unix socket with mode 0600 and delivers each received command line on the message thread. A
 * secondary's sendToPrimary connects and writes the line with a timeout in milliseconds. Each test
 * gets its own temporary folder, which the fixture deletes afterwards. Because delivery needs the
 * message loop, sends run on another thread while the test pumps.
 */
#include "platform/SingleInstance.h"

#include "support/MessagePump.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <juce_events/juce_events.h>

#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using tessary_editor::platform::SingleInstance;

namespace
{
class SingleInstanceTest : public ::testing::Test
{
protected:
    SingleInstanceTest()
        : folder(tessary_test::makeOwnTemporaryFolder("tessary-instance"))
    {
    }
    ~SingleInstanceTest() override { folder.deleteRecursively(); }

    // Sends from another thread while the message loop runs here.
    bool sendWhilePumping(SingleInstance& sender, const juce::String& line,
                          const std::function<bool()>& until)
    {
        // std::async with launch::async runs the blocking send on its own thread. The references
        // it captures stay valid because result.get() waits for it before returning.
        auto result = std::async(std::launch::async, [&] { return sender.sendToPrimary(line, 3000); });
        // Pumping stops only once the listener has acted and the send has finished, or after 5000
        // ms; get() then returns the send's outcome.
        tessary_test::pumpUntil(
            [&] { return until() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            5000);
        return result.get();
    }

    juce::File folder;
};
} // namespace

TEST_F(SingleInstanceTest, SecondStartHandsItsCommandLineToTheFirst)
{
    SingleInstance first(folder);
    ASSERT_EQ(first.claim(), SingleInstance::Role::primary);
    juce::StringArray received;
    ASSERT_TRUE(first.startListening(
        [&](const juce::String& line)
        {
            EXPECT_TRUE(juce::MessageManager::getInstance()->isThisTheMessageThread());
            received.add(line);
        }));

    struct stat info;
    ASSERT_EQ(::stat(first.getSocketFile().getFullPathName().toRawUTF8(), &info), 0);
    // Only the owner may read or write the socket file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const auto line =
        juce::String::fromUTF8("-x \"/tmp/a file.pelvoy_set\" \xe3\x82\xb7\xe3\x83\xbc\xe3\x83\xb3");
    {
        // The secondary lives in its own scope, so it is destroyed before the received lines are
        // checked.
        SingleInstance second(folder);
        ASSERT_EQ(second.claim(), SingleInstance::Role::secondary);
        EXPECT_FALSE(second.startListening([](const juce::String&) {}));
        EXPECT_TRUE(sendWhilePumping(second, line, [&] { return received.size() == 1; }));
    }
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], line);

    // An empty command line is handed over too.
    SingleInstance third(folder);
    ASSERT_EQ(third.claim(), SingleInstance::Role::secondary);
    EXPECT_TRUE(sendWhilePumping(third, "", [&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], "");
}

TEST_F(SingleInstanceTest, LockIsFreedWhenTheFirstEndsAndStaleSocketIsReplaced)
{
    {
        SingleInstance first(folder);
        ASSERT_EQ(first.claim(), SingleInstance::Role::primary);
        ASSERT_TRUE(first.startListening([](const juce::String&) {}));
    }
    // Leave a stale socket file behind, as a crashed instance would.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const auto path = folder.getChildFile("vexlo-tessary-editor.socket").getFullPathName();
        std::strcpy(address.sun_path, path.toRawUTF8());
        // Binding without listening leaves a socket file nobody answers; the next primary must
        // replace it before it can listen.
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }

    SingleInstance next(folder);
    ASSERT_EQ(next.claim(), SingleInstance::Role::primary);
    int count = 0;
    ASSERT_TRUE(next.startListening([&](const juce::String&) { ++count; }));
    SingleInstance sender(folder);
    ASSERT_EQ(sender.claim(), SingleInstance::Role::secondary);
    EXPECT_TRUE(sendWhilePumping(sender, "a", [&] { return count == 1; }));
}

TEST_F(SingleInstanceTest, SenderGivesUpWhenNobodyListens)
{
    SingleInstance first(folder);
    ASSERT_EQ(first.claim(), SingleInstance::Role::primary); // holds the lock but never listens
    SingleInstance second(folder);
    ASSERT_EQ(second.claim(), SingleInstance::Role::secondary);
    // With a 300 ms timeout and no listener, sendToPrimary must give up well inside two seconds.
    const auto start = juce::Time::getMillisecondCounter();
    EXPECT_FALSE(second.sendToPrimary("x", 300));
    EXPECT_LT(juce::Time::getMillisecondCounter() - start, 2000u);
}

TEST_F(SingleInstanceTest, OversizedOrBrokenMessagesAreDropped)
{
    SingleInstance first(folder);
    ASSERT_EQ(first.claim(), SingleInstance::Role::primary);
    juce::StringArray received;
    ASSERT_TRUE(first.startListening([&](const juce::String& line) { received.add(line); }));

    // Writes raw frames past sendToPrimary: a 4-byte length header, then the payload. It shuts
    // down the write side to mark the end and pumps for 100 ms so the primary handles the
    // connection before it closes.
    auto rawSend = [&](const std::string& bytes)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, first.getSocketFile().getFullPathName().toRawUTF8());
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), (ssize_t) bytes.size());
        ::shutdown(fd, SHUT_WR);
        tessary_test::pumpMessages(100);
        ::close(fd);
    };
    rawSend(std::string("\xff\xff\xff\x7f", 4) + "huge");  // announced length far above the limit
    rawSend(std::string("\x10\x00\x00\x00", 4) + "short"); // fewer bytes than announced
    rawSend("\x01");                                       // truncated header
    EXPECT_TRUE(received.isEmpty());

    SingleInstance sender(folder);
    ASSERT_EQ(sender.claim(), SingleInstance::Role::secondary);
    // A line one byte longer than maxCommandLineBytes is refused by the sender itself, without
    // reaching the primary.
    EXPECT_FALSE(
        sender.sendToPrimary(juce::String::repeatedString("x", SingleInstance::maxCommandLineBytes + 1)));
    // The listener still takes a well-formed line after the broken connections.
    EXPECT_TRUE(sendWhilePumping(sender, "ok", [&] { return received.size() == 1; }));
}

TEST_F(SingleInstanceTest, SharedFolderThatIsNotPrivateIsRefused)
{
    ::chmod(folder.getFullPathName().toRawUTF8(), 0755);
    SingleInstance instance(folder);
    EXPECT_EQ(instance.claim(), SingleInstance::Role::unavailable);
    EXPECT_FALSE(instance.startListening([](const juce::String&) {}));
}

TEST(SingleInstanceCommandLine, ArgumentsWithBlanksAreQuoted)
{
    const char* argv[] = {"editor", "-psn", "/tmp/my scenes/a.pelvoy_set", "plain"};
    // argv[0] is skipped and only arguments containing a blank are quoted, so argc 1 gives an
    // empty line.
    EXPECT_EQ(SingleInstance::joinCommandLine(4, argv), "-psn \"/tmp/my scenes/a.pelvoy_set\" plain");
    EXPECT_EQ(SingleInstance::joinCommandLine(1, argv), "");
}
