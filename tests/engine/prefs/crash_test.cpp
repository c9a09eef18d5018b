// A process killed in the middle of saving leaves every key at a value it committed.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/prefs/sqlite_preference_store.h"
#include "prefs_test_util.h"

namespace {

using engine::SqlitePreferenceStore;

// Long enough to span many pages at times, and tied to the counter it was written with.
std::string TextFor(std::int64_t n) {
    // For n = 1000 this gives "1000:" and 3 * 40 = 120 times 'm'. The filler ranges from nothing
    // to 39840 characters.
    return std::to_string(n) + ":" +
           std::string(static_cast<std::size_t>(n % 997) * 40, static_cast<char>('a' + n % 26));
}

// Runs in the forked child and leaves only by _exit or the kill, so it never returns into the test
// runner. The order counter, mirror, text is what the parent's checks rely on.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& dir, int readyFd) {
    SqlitePreferenceStore store(dir);
    if (!store.persistent()) _exit(3);
    std::int64_t i = store.GetInt64("counter", 0);
    const std::int64_t first = i + 1;
    for (;;) {
        ++i;
        store.SetInt64("counter", i);
        store.SetInt64("mirror", i);
        store.SetString("text", TextFor(i));
        // Sent once, after eleven full rounds of writes, which is why the parent can expect the
        // counter to have grown by more than 10.
        if (i == first + 10 && write(readyFd, "r", 1) != 1) _exit(4);
    }
}

TEST(SqlitePreferenceStoreCrash, KilledWriterLeavesLastCommittedValues) {
    prefs_test::TempDir dir;
    std::int64_t previous = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(dir.path(), fds[1]);
        }
        // With the parent's copy of the write end closed, a child that dies early ends the pipe:
        // poll wakes, read returns 0 and started is false without the full wait.
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        char byte = 0;
        const bool started = poll(&ready, 1, 10'000) == 1 && read(fds[0], &byte, 1) == 1;
        close(fds[0]);
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Comes before the checks that can end the test, so the endless writer is stopped and
        // reaped even if it never reported.
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the writer did not start (exit status " << status << ")";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        // Must exist before the store opens, to catch what is logged during opening.
        prefs_test::LogCapture log;
        SqlitePreferenceStore store(dir.path());
        ASSERT_TRUE(store.persistent());
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        EXPECT_TRUE(prefs_test::DamagedFiles(dir.path()).empty());

        const std::int64_t counter = store.GetInt64("counter", -1);
        const std::int64_t mirror = store.GetInt64("mirror", -1);
        const std::string text = store.GetString("text");
        EXPECT_GT(counter, previous + 10);
        EXPECT_GT(mirror, 0);
        EXPECT_GE(counter, mirror);
        // A kill between the first two writes of round 58 leaves counter 58, mirror 57 and text
        // 57; one write later it leaves 58, 58 and 57.
        EXPECT_GE(mirror, counter - 1);
        // "text" is written after "mirror": it holds that counter or the one before.
        const std::int64_t textCounter = std::stoll(text);
        // Rebuilding the text from its own number shows up a value made of parts of two writes.
        EXPECT_EQ(text, TextFor(textCounter));
        EXPECT_TRUE(textCounter == mirror || textCounter == mirror - 1) << textCounter << " vs " << mirror;
        previous = counter;
    }
    prefs_test::RawDb raw(dir.path() / "prefs.db");
    EXPECT_EQ(raw.Query("PRAGMA integrity_check"), (std::vector<std::vector<std::string>>{{"ok"}}));
}

}  // namespace
