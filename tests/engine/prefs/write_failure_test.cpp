// Writes the file refuses (another writer, a read-only file or folder, a full disk): the value is
// kept pending, the next attempt writes the newest one, and nothing waits for the file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/sqlite_preference_store.h"
#include "prefs_test_util.h"
#include "unprivileged.h"  // tests/support

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using engine::WriteProblem;
using prefs_test::LogCapture;
using prefs_test::RawDb;
using prefs_test::TempDir;

// The default file system with its sleeps counted: SQLite's busy wait sleeps through it.
class CountingSleeps {
public:
    CountingSleeps() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "counting-sleeps";
        // pAppData stays the base's: its file methods read it.
        vfs_.xSleep = [](sqlite3_vfs*, int micros) {
            ++sleeps;
            return base->xSleep(base, micros);
        };
        base = base_;
        sqlite3_vfs_register(&vfs_, 1);
        sleeps = 0;
    }
    ~CountingSleeps() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    static inline std::atomic<int> sleeps{0};
    static inline sqlite3_vfs* base = nullptr;

private:
    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
};

// A scratch folder the unprivileged user owns, so permission bits bind it.
struct Folder {
    TempDir dir;
    Folder() { ::chmod(dir.path().c_str(), 0777); }
    fs::path path() const { return dir.path() / "data"; }
    fs::path file() const { return path() / "prefs.db"; }
};

struct Condition {
    const char* name;
    WriteProblem problem;
    std::function<void(const Folder&, SqlitePreferenceStore&, std::unique_ptr<RawDb>&)> apply, clear;
};

std::vector<Condition> Conditions() {
    return {
        {"another writer holds the file", WriteProblem::Busy,
         [](const Folder& f, SqlitePreferenceStore&, std::unique_ptr<RawDb>& other) {
             other = std::make_unique<RawDb>(f.file());
             other->Exec("BEGIN IMMEDIATE");
         },
         [](const Folder&, SqlitePreferenceStore&, std::unique_ptr<RawDb>& other) {
             other->Exec("COMMIT");
             other.reset();
         }},
        {"the disk is full", WriteProblem::Full,
         [](const Folder&, SqlitePreferenceStore& store, std::unique_ptr<RawDb>&) { store.LimitPages(1); },
         [](const Folder&, SqlitePreferenceStore& store, std::unique_ptr<RawDb>&) { store.LimitPages(0); }},
        {"the file is read-only (0444)", WriteProblem::ReadOnly,
         [](const Folder& f, SqlitePreferenceStore&, std::unique_ptr<RawDb>&) { ::chmod(f.file().c_str(), 0444); },
         // SQLite gave its log and index files the mode of the file: they are made writable too.
         [](const Folder& f, SqlitePreferenceStore&, std::unique_ptr<RawDb>&) {
             for (const char* suffix : {"", "-wal", "-shm"}) ::chmod((f.file().string() + suffix).c_str(), 0644);
         }},
    };
}

TEST(SqliteWriteFailure, ARefusedWriteStaysPendingAndTheNewestValueLandsOnceTheFileTakesWrites) {
    for (const Condition& c : Conditions()) {
        SCOPED_TRACE(c.name);
        prefs_test::Unprivileged asUser;
        Folder folder;
        std::unique_ptr<RawDb> other;
        LogCapture log;
        {
            // The read-only case starts on a file that was made read-only before this run.
            { SqlitePreferenceStore(folder.path()).SetString("gamedata", "level 1"); }
            SqlitePreferenceStore store(folder.path());
            EXPECT_EQ(store.GetString("gamedata"), "level 1");
            c.apply(folder, store, other);
            if (c.problem == WriteProblem::ReadOnly) {
                // Reopened after the change, as the next start would find it.
                store.~SqlitePreferenceStore();
                new (&store) SqlitePreferenceStore(folder.path());
                EXPECT_EQ(store.GetString("gamedata"), "level 1");
                EXPECT_EQ(store.WriteHealth().problem, WriteProblem::ReadOnly);
            }
            // A big record, so that the full disk must grow the file to hold it.
            const std::string level2 = "level 2 " + std::string(20000, 'x');
            const engine::WriteStatus first = store.SetString("gamedata", level2);
            EXPECT_EQ(first.problem, c.problem) << first.why;
            EXPECT_TRUE(store.HasPendingWrites());
            EXPECT_EQ(store.GetString("gamedata"), level2);  // the session reads what it set
            EXPECT_EQ(store.SetString("gamedata", "level 3 " + std::string(20000, 'y')).problem, c.problem);
            EXPECT_EQ(store.RetryPendingWrites().problem, c.problem);

            c.clear(folder, store, other);
            const engine::WriteStatus retried = store.RetryPendingWrites();
            EXPECT_TRUE(retried.ok()) << retried.why;
            EXPECT_FALSE(store.HasPendingWrites());
            EXPECT_TRUE(store.WriteHealth().ok());
        }
        EXPECT_EQ(SqlitePreferenceStore(folder.path()).GetString("gamedata").substr(0, 8), "level 3 ");
        // One line when the trouble starts and one when it ends, not one per attempt.
        int troubleLines = 0;
        for (const std::string& line : log.lines) troubleLines += line.find("tried again later") != std::string::npos;
        EXPECT_EQ(troubleLines, c.problem == WriteProblem::ReadOnly ? 0 : 1);
    }
}

TEST(SqliteWriteFailure, AReadOnlyFolderIsReadAndWrittenOnceItMayBe) {
    prefs_test::Unprivileged asUser;
    Folder folder;
    { SqlitePreferenceStore(folder.path()).SetString("gamedata", "level 5"); }
    ASSERT_FALSE(fs::exists(folder.path() / "prefs.db-wal"));  // closed cleanly: the file alone
    ::chmod(folder.path().c_str(), 0555);
    {
        SqlitePreferenceStore store(folder.path());
        EXPECT_EQ(store.GetString("gamedata"), "level 5");
        EXPECT_EQ(store.WriteHealth().problem, WriteProblem::ReadOnly) << store.WriteHealth().why;
        EXPECT_FALSE(store.SetString("gamedata", "level 6").ok());
        EXPECT_TRUE(store.HasPendingWrites());
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_TRUE(store.RetryPendingWrites().ok());
    }
    EXPECT_EQ(SqlitePreferenceStore(folder.path()).GetString("gamedata"), "level 6");
}

TEST(SqliteWriteFailure, AWriteWhileAnotherWriterHoldsTheFileAnswersWithoutWaiting) {
    // Before the store opens: a connection keeps the file system it was opened with.
    CountingSleeps counting;
    TempDir dir;
    SqlitePreferenceStore store(dir.path());
    store.SetString("gamedata", "level 1");
    RawDb other(dir.path() / "prefs.db");
    other.Exec("BEGIN IMMEDIATE");
    CountingSleeps::sleeps = 0;
    EXPECT_EQ(store.SetString("gamedata", "level 2").problem, WriteProblem::Busy);
    EXPECT_EQ(store.RetryPendingWrites().problem, WriteProblem::Busy);
    // SQLite's busy wait sleeps between its tries; an answer at once never sleeps.
    EXPECT_EQ(CountingSleeps::sleeps.load(), 0);
    other.Exec("COMMIT");
    EXPECT_TRUE(store.RetryPendingWrites().ok());
}

}  // namespace
