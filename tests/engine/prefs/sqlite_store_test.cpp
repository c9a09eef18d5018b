/*
 * Exercises the SQLite preference store on files in temporary directories: what it writes, when it
 * commits, and what it does when the place or the file is unusable. The tests look at the result
 * from outside, through a second connection (RawDb) or the plain bytes, and at the messages
 * through LogCapture. Damages() lists ways to spoil a file, and one test takes each through
 * opening, checking and reopening. The inner braces matter: they close a store or connection
 * before the next step opens or reads the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_preference_store.h"
#include "prefs_test_util.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using prefs_test::DamagedFiles;
using prefs_test::LogCapture;
using prefs_test::RawDb;
using prefs_test::TempDir;
using Rows = std::vector<std::vector<std::string>>;

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file. The stream is a temporary, so it is closed, and its bytes written out,
// when the statement ends.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The fixed seed gives the same bytes in every run, and a shorter string is the beginning of a
// longer one.
std::string RandomBytes(std::size_t n) {
    std::mt19937 rng(7);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

// A sound file of a few hundred rows, spread over many pages.
void FillStore(const fs::path& dir) {
    SqlitePreferenceStore store(dir);
    // The letter follows the index: old0 is all 'a', old1 all 'b', and old26 is 'a' again. The
    // values alone take 300,000 bytes.
    for (int i = 0; i < 300; ++i) store.SetString("old" + std::to_string(i), std::string(1000, 'a' + i % 26));
}

TEST(SqlitePreferenceStore, TableIsExactlyKeyTextPrimaryKeyAndValue) {
    TempDir dir;
    {
        SqlitePreferenceStore store(dir.path());
        store.SetInt("i", 3);
        store.SetFloat("f", 0.5f);
        store.SetString("s", "x");
    }
    RawDb raw(dir.path() / "prefs.db");
    EXPECT_EQ(raw.Query("SELECT name, sql FROM sqlite_master WHERE type = 'table'"),
              (Rows{{"prefs", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"}}));
    // The value column has no declared type, so SQLite keeps each value in the type it was written
    // with.
    EXPECT_EQ(raw.Query("SELECT key, typeof(value) FROM prefs ORDER BY key"),
              (Rows{{"f", "real"}, {"i", "integer"}, {"s", "text"}}));
}

TEST(SqlitePreferenceStore, EverySetIsCommittedBeforeItReturns) {
    TempDir dir;
    SqlitePreferenceStore store(dir.path());
    store.SetInt("coins", 10);
    store.SetString("gamedata", "{}");
    // A second connection sees only what is committed, and the store is still open here, so
    // closing it cannot be what saved the rows.
    RawDb other(dir.path() / "prefs.db");
    EXPECT_EQ(other.Query("SELECT value FROM prefs WHERE key = 'coins'"), (Rows{{"10"}}));
    store.SetInt("coins", 11);
    store.DeleteKey("gamedata");
    // One row for coins: the second set replaced the value under the same key.
    EXPECT_EQ(other.Query("SELECT key, value FROM prefs"), (Rows{{"coins", "11"}}));
}

TEST(SqlitePreferenceStore, ReadsRowsWrittenByOtherClients) {
    TempDir dir;
    {
        RawDb raw(dir.path() / "prefs.db");
        raw.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
            "INSERT INTO prefs VALUES ('i', 42), ('f', 2.5), ('whole', 3.0), ('s', 'text'), ('n', NULL);");
    }
    SqlitePreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("i"), 42);
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetFloat("whole"), 3.f);
    EXPECT_EQ(store.GetString("s"), "text");
    // A row whose value is NULL counts as no key at all.
    EXPECT_FALSE(store.HasKey("n"));
}

TEST(SqlitePreferenceStore, FlushEmptiesTheWriteAheadLog) {
    TempDir dir;
    SqlitePreferenceStore store(dir.path());
    for (int i = 0; i < 50; ++i) store.SetString("k" + std::to_string(i), std::string(2000, 'x'));
    const fs::path wal = dir.path() / "prefs.db-wal";
    // Makes sure there is something to empty, or the check after Flush would prove nothing.
    ASSERT_GT(fs::file_size(wal), 0u);
    store.Flush();
    // Copying the log into the database would not by itself shrink the log file; a size of zero
    // means it was truncated too.
    EXPECT_EQ(fs::file_size(wal), 0u);
    EXPECT_EQ(RawDb(dir.path() / "prefs.db").Query("SELECT count(*) FROM prefs"), (Rows{{"50"}}));
}

TEST(SqlitePreferenceStore, CreatesAMissingDirectory) {
    TempDir dir;
    const fs::path nested = dir.path() / "a" / "b";
    {
        SqlitePreferenceStore store(nested);
        EXPECT_TRUE(store.persistent());
        store.SetInt("x", 1);
    }
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.db"));
    // A new store on the same directory, so the value must come from the disk.
    EXPECT_EQ(SqlitePreferenceStore(nested).GetInt("x"), 1);
}

TEST(SqlitePreferenceStore, UnusablePlaceFallsBackToMemory) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare;  // returns the directory to open
    };
    const Case cases[] = {
        {"parent is a file",
         [](const fs::path& root) {
             // A plain file stands where a parent directory is needed, so the directory cannot be
             // created.
             WriteBytes(root / "blocker", "x");
             return root / "blocker" / "data";
         }},
        {"prefs.db is a directory",
         [](const fs::path& root) {
             // The entry inside keeps this directory from being empty, so a simple remove would
             // not clear it away.
             fs::create_directories(root / "prefs.db" / "inside");
             return root;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path where = c.prepare(dir.path());
        // Must exist before the store, whose constructor is where the fallback is reported.
        LogCapture log;
        SqlitePreferenceStore store(where);
        EXPECT_FALSE(store.persistent());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("memory"), std::string::npos) << log.lines[0];
        store.SetInt("still", 5);
        store.SetString("works", "yes");
        EXPECT_EQ(store.GetInt("still"), 5);
        EXPECT_EQ(store.GetString("works"), "yes");
        store.Flush();
        // Nothing that was there is moved or deleted.
        EXPECT_TRUE(DamagedFiles(dir.path()).empty());
        // True only for the second case; in the first there is no prefs.db under the root.
        if (fs::is_directory(dir.path() / "prefs.db")) {
            EXPECT_TRUE(fs::exists(dir.path() / "prefs.db" / "inside"));
        }
    }
}

// The moved database files themselves, without their -wal and -shm companions.
std::vector<fs::path> MovedDatabases(const fs::path& dir) {
    // One incident can move up to three files; leaving out the companions makes the count one per
    // damaged database.
    std::vector<fs::path> found;
    for (const fs::path& p : DamagedFiles(dir)) {
        const std::string name = p.filename().string();
        if (!name.ends_with("-wal") && !name.ends_with("-shm")) found.push_back(p);
    }
    return found;
}

// One way to spoil a store: apply prepares the directory before the store under test is opened
// there.
struct Damage {
    const char* name;
    std::function<void(const fs::path& dir)> apply;
    bool damaged;  // false: SQLite copes, and the old values must still be there
};

std::vector<Damage> Damages() {
    // Held by value in the lambdas below, which are returned and run after this function has
    // ended.
    const auto db = [](const fs::path& dir) { return dir / "prefs.db"; };
    return {
        {"random bytes", [=](const fs::path& d) { WriteBytes(db(d), RandomBytes(8192)); }, true},
        {"text file",
         [=](const fs::path& d) {
             std::string text;
             for (int i = 0; i < 100; ++i) text += "this is not a database\n";
             WriteBytes(db(d), text);
         },
         true},
        {"truncated to half",
         [=](const fs::path& d) {
             FillStore(d);
             // The header survives, but the second half of the pages it speaks of is gone.
             fs::resize_file(db(d), fs::file_size(db(d)) / 2);
         },
         true},
        {"header only",
         [=](const fs::path& d) {
             FillStore(d);
             // 100 bytes is exactly the length of the SQLite file header, so the file is
             // recognisable but has no content.
             fs::resize_file(db(d), 100);
         },
         true},
        {"pages overwritten",
         [=](const fs::path& d) {
             FillStore(d);
             std::string bytes = ReadBytes(db(d));
             // Overwrites bytes 8192 up to 163840 at most. The start of the file stays intact, so
             // looking at the header alone would not reveal the damage.
             for (std::size_t i = 2 * 4096; i < 40 * 4096 && i < bytes.size(); ++i) bytes[i] = '\x5a';
             WriteBytes(db(d), bytes);
         },
         true},
        {"random bytes with a log",
         [=](const fs::path& d) {
             WriteBytes(db(d), RandomBytes(4096));
             WriteBytes(d / "prefs.db-wal", RandomBytes(5000));
         },
         true},
        {"a different prefs table",
         [=](const fs::path& d) {
             // A sound SQLite file, yet its prefs table has neither a key nor a value column, so
             // it is treated as damaged.
             RawDb(db(d)).Exec("CREATE TABLE prefs(id INTEGER PRIMARY KEY, name TEXT, extra BLOB)");
         },
         true},
        {"garbage log beside a sound file",
         [=](const fs::path& d) {
             FillStore(d);
             // SQLite disregards a write-ahead log whose header is not valid, so the rows in the
             // main file must still be read.
             WriteBytes(d / "prefs.db-wal", RandomBytes(5000));
         },
         false},
        {"empty file", [=](const fs::path& d) { WriteBytes(db(d), ""); }, false},
    };
}

TEST(SqlitePreferenceStore, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        damage.apply(dir.path());
        // Taken before the store opens, since opening may move or change these files.
        const std::string before = ReadBytes(dir.path() / "prefs.db");
        const bool hadLog = fs::exists(dir.path() / "prefs.db-wal");
        const std::string logBefore = hadLog ? ReadBytes(dir.path() / "prefs.db-wal") : "";
        // The explicit length 16 takes in the zero byte that ends the SQLite signature. Among the
        // undamaged cases this is true for the garbage log and false for the empty file, which
        // never held any rows.
        const bool hadOldValues =
            before.size() > 100 && before.starts_with(std::string("SQLite format 3\0", 16));
        {
            LogCapture log;
            SqlitePreferenceStore store(dir.path());
            EXPECT_TRUE(store.persistent());
            const auto aside = MovedDatabases(dir.path());
            if (damage.damaged) {
                EXPECT_FALSE(store.HasKey("old0"));
                // A single message must both speak of damage and give the new file name, so that
                // the old data can be found.
                ASSERT_EQ(log.lines.size(), 1u);
                EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
                ASSERT_EQ(aside.size(), 1u);
                const fs::path& moved = aside[0];
                EXPECT_NE(log.lines[0].find(moved.filename().string()), std::string::npos) << log.lines[0];
                // Compared as a flag: a failure should not print kilobytes of binary.
                EXPECT_TRUE(ReadBytes(moved) == before) << "the moved file differs from the damaged one";
                if (hadLog) {
                    // SQLite finds a log by the database name plus "-wal", so the log must be
                    // moved under the matching name to stay paired with its file.
                    EXPECT_TRUE(ReadBytes(fs::path(moved.string() + "-wal")) == logBefore)
                        << "the log was not kept";
                }
            } else {
                EXPECT_TRUE(log.lines.empty());
                EXPECT_TRUE(aside.empty());
                if (hadOldValues) {
                    // FillStore gave old1 a thousand times the letter 'b'.
                    EXPECT_EQ(store.GetString("old1"), std::string(1000, 'b'));
                }
            }
            store.SetInt("fresh", 1);
        }
        // The second opening must be uneventful: no message, the new value present, and no further
        // file moved aside.
        LogCapture log;
        SqlitePreferenceStore reopened(dir.path());
        EXPECT_TRUE(log.lines.empty());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_EQ(MovedDatabases(dir.path()).size(), damage.damaged ? 1u : 0u);
    }
}

}  // namespace

namespace {

// A value column declared with a type (other tools write TEXT) holds readable values: they are
// kept, nothing is moved aside, and numbers written afterwards keep their type.
TEST(SqlitePreferenceStore, ATypedValueColumnIsReadAndRebuiltUntyped) {
    // The declared type changes what SQLite stores: under TEXT the 7 becomes text, under INTEGER
    // it stays a number, and the JSON stays text under all three.
    for (const char* type : {"TEXT", "BLOB", "INTEGER"}) {
        SCOPED_TRACE(type);
        TempDir dir;
        {
            RawDb raw(dir.path() / "prefs.db");
            raw.Exec(std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY, value ") + type + ");" +
                     "INSERT INTO prefs VALUES('gamedata', '{\"userLevel\":12}'), ('n', 7);");
        }
        {
            LogCapture log;
            SqlitePreferenceStore store(dir.path());
            EXPECT_TRUE(MovedDatabases(dir.path()).empty());
            EXPECT_EQ(store.GetString("gamedata"), "{\"userLevel\":12}");
            // Only its presence is checked, because the stored form of the 7 depends on the column
            // type.
            EXPECT_TRUE(store.HasKey("n"));
            store.SetInt("later", 5);
        }
        SqlitePreferenceStore reopened(dir.path());
        // The default of -1 differs from 5, so a missing key would show.
        EXPECT_EQ(reopened.GetInt("later", -1), 5);
        EXPECT_EQ(reopened.GetString("gamedata"), "{\"userLevel\":12}");
        RawDb raw(dir.path() / "prefs.db");
        // The quotes are what SQLite records when a table is renamed, as when a rebuilt table
        // takes the old one's place; a table created directly, as in the first test, has none.
        EXPECT_EQ(raw.Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
                  (Rows{{"CREATE TABLE \"prefs\"(key TEXT PRIMARY KEY, value)"}}));
    }
}

}  // namespace
