// The profile store: typed reads, durability of saves, and damaged files at the profile path.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "PowerCutVfs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named by process id and test name, so test processes
// running side by side do not share a profile. SetUp clears it first, because a process id can
// come round again with an old folder still there.
class PrefsTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string path;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ln-prefs-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "profile.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reports the store's own error text but does not stop the test: the result can be null, so a
    // caller that must not go on without a store asserts it.
    std::unique_ptr<ln::PrefsStore> Open() {
        std::string err;
        auto s = ln::PrefsStore::Open(path, err);
        EXPECT_TRUE(s) << err;
        return s;
    }
    // Counts moved-aside databases, not files: the -wal and -shm companions SQLite may leave
    // beside one are skipped, so one damaged profile counts as 1 even when they moved with it.
    int MovedAsideCount() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find("profile.db.damaged-") == 0 &&
                e.path().filename().string().find("-wal") == std::string::npos &&
                e.path().filename().string().find("-shm") == std::string::npos)
                ++n;
        return n;
    }
};

TEST_F(PrefsTest, TypedReadsAndZeroDefaults) {
    auto s = Open();
    s->SetInt("Coin", 1200);
    s->SetFloat("AudioValue", 0.35f);
    s->SetString("TransInUse", "shop/item1");
    struct Case {
        const char* key;
        int i;
        float f;
        const char* str;
        const char* type;
    };
    // Each key goes through all three getters, so a row also shows that the wrong type reads as
    // zero or empty: Coin is 1200 as an int, but 0.0f as a float and "" as a string.
    const Case cases[] = {
        {"Coin", 1200, 0.0f, "", "int"},
        {"AudioValue", 0, 0.35f, "", "float"},
        {"TransInUse", 0, 0.0f, "shop/item1", "string"},
        {"Missing", 0, 0.0f, "", "missing"},
        {"coin", 0, 0.0f, "", "missing"},  // keys are case-sensitive
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s->GetInt(c.key), c.i) << c.key;
        EXPECT_EQ(s->GetFloat(c.key), c.f) << c.key;
        EXPECT_EQ(s->GetString(c.key), c.str) << c.key;
        EXPECT_STREQ(s->TypeOf(c.key), c.type) << c.key;
    }
    EXPECT_EQ(s->GetInt("Missing", 3), 3);
    s->SetFloat("Coin", 2.0f);  // a key holds one typed value
    // The float replaced the int, and no getter converts: the answer is the default 0, not 2.
    EXPECT_EQ(s->GetInt("Coin"), 0);
    EXPECT_TRUE(s->HasKey("Coin"));
    s->DeleteKey("Coin");
    EXPECT_FALSE(s->HasKey("Coin"));
    s->DeleteAll();
    EXPECT_EQ(s->size(), 0u);
}

TEST_F(PrefsTest, SavedValuesSurviveReopeningAndUnsavedOnesDoNot) {
    {
        auto s = Open();
        s->SetInt("Truc1", 1);
        s->SetFloat("AudioValue", 0.5f);
        // The quote would end an SQL literal if the value were pasted into a statement, so this
        // text comes back whole only when strings are stored as data.
        s->SetString("NextLevel", "Truc2'; DROP TABLE prefs; --");
        s->SetInt("Temp", 9);
        ASSERT_TRUE(s->Save());
        // From here the changes live in memory only. Closing the store at the end of the block
        // must not write them, so Temp is 9 again after reopening and Unsaved is absent.
        s->DeleteKey("Temp");
        s->SetInt("Unsaved", 1);
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("Truc1"), 1);
    EXPECT_EQ(s->GetFloat("AudioValue"), 0.5f);
    EXPECT_EQ(s->GetString("NextLevel"), "Truc2'; DROP TABLE prefs; --");
    EXPECT_EQ(s->GetInt("Temp"), 9) << "the delete was never saved";
    EXPECT_FALSE(s->HasKey("Unsaved"));

    // A save after DeleteAll must also remove the rows already in the file. If it only wrote the
    // new key, the reopened store would hold the old ones too and its size would not be 1.
    s->DeleteAll();
    s->SetInt("Fresh", 2);
    ASSERT_TRUE(s->Save());
    // Closes the first store before the next one opens. The assignment alone would run Open()
    // first, with two stores on the same file for a moment.
    s.reset();
    s = Open();
    EXPECT_EQ(s->size(), 1u);
    EXPECT_EQ(s->GetInt("Fresh"), 2);
}

void WriteFile(const std::string& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

TEST_F(PrefsTest, DamagedOrForeignFilesAreMovedAsideAndAFreshProfileStarts) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"garbage", [&] { WriteFile(path, std::string(5000, '\x5a') + "not a database"); }},
        {"truncated",
         [&] {
             {
                 auto s = Open();
                 // 400 values of 100 characters make at least 40,000 bytes, so the database spans
                 // many pages and cutting the file in half loses pages it still refers to.
                 for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'x'));
                 ASSERT_TRUE(s->Save());
             }
             // The block above has closed the store by now, so the file is measured and cut with
             // no connection open on it.
             const auto size = fs::file_size(path);
             ASSERT_GT(size, 8192u);
             fs::resize_file(path, size / 2);
         }},
        {"foreign",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores(x INTEGER); INSERT INTO scores VALUES(1);", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a clean folder, the moved-aside file of the previous case would be counted again
        // and MovedAsideCount() would not be 1.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make();
        // Starts after the file is made, so messages from the truncated case's own first Open()
        // are not taken for this one's.
        ln::Log::Capture log;
        auto s = Open();
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->movedAside().empty());
        EXPECT_TRUE(fs::exists(s->movedAside())) << "the old file is kept";
        EXPECT_EQ(MovedAsideCount(), 1);
        EXPECT_EQ(s->size(), 0u);
        EXPECT_TRUE(log.Contains(path)) << "the message names the profile";
        EXPECT_TRUE(log.Contains(s->movedAside())) << "and where it went";
        s->SetInt("Coin", 5);
        EXPECT_TRUE(s->Save());
    }
}

TEST_F(PrefsTest, AnUnwritableFolderIsAClearErrorAtStart) {
    // A plain file stands where a folder is needed, so the folder cannot be created whatever
    // rights the user running the test has.
    WriteFile((dir / "file").string(), "x");
    std::string err;
    auto s = ln::PrefsStore::Open((dir / "file" / "sub" / "profile.db").string(), err);
    EXPECT_FALSE(s);
    EXPECT_NE(err.find("profile folder"), std::string::npos) << err;
}

TEST_F(PrefsTest, AKilledWriterLeavesTheLastSavedState) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child saves without end and reports each number through the pipe. It leaves only by
    // _exit or the kill, because returning would run the fixture's TearDown in the copy and delete
    // the folder the parent is about to check.
    if (child == 0) {
        ::close(fds[0]);
        ln::Log::SetEcho(false);
        std::string err;
        auto s = ln::PrefsStore::Open(path, err);
        if (!s) ::_exit(3);
        for (int i = 1;; ++i) {
            s->SetInt("a", i);
            s->SetInt("b", i * 2);
            // The length follows from i, so the parent can work out the expected string from "a"
            // alone: for a = 123 it is 23 letters.
            s->SetString("c", std::string(static_cast<std::size_t>(i % 50), 'z'));
            if (!s->Save()) ::_exit(4);
            // Written only after Save() said yes, so every number the parent reads stands for a
            // confirmed save.
            if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(5);
        }
    }
    ::close(fds[1]);
    // The parent has closed its own write end, so read() returns 0 once the child is gone and
    // neither loop hangs if the child stops early.
    int last = 0;
    int v = 0;
    while (last < 40 && ::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) last = v;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) last = v;  // drain what it reported
    ::close(fds[0]);
    // Fails if the child left by itself; its exit code 3, 4 or 5 then tells whether opening,
    // saving or reporting went wrong.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer should have been killed, status " << status;

    auto s = Open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->movedAside().empty()) << "a killed writer does not damage the profile";
    const int a = s->GetInt("a");
    // The kill can fall after a save has landed but before its number is in the pipe: last = 40
    // with a = 41 is fine. Draining the pipe matters here, since the child may have gone several
    // saves past 40 before it died.
    EXPECT_GE(a, last);
    EXPECT_LE(a, last + 1) << "at most the save in flight may have landed";
    EXPECT_EQ(s->GetInt("b"), a * 2) << "a save lands whole or not at all";
    EXPECT_EQ(s->GetString("c"), std::string(static_cast<std::size_t>(a % 50), 'z'));
}

// Runs SQL on the profile file directly, as another tool or another copy of the game would.
void RawSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
}

TEST_F(PrefsTest, AProfileLockedByAnotherCopyIsWaitedForThenRefusedAndNeverMovedAside) {
    {
        auto s = Open();
        s->SetInt("Coin", 777);
        ASSERT_TRUE(s->Save());
    }
    // Another copy of the game holds the file for itself.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock, and the update writes each value back to itself, so the
    // other connection is a real writer without changing the profile.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = value;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ln::PrefsStore::SetLockWait(150);
    std::string err;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(ln::PrefsStore::Open(path, err));
    // The bound is 10 ms under the 150 ms wait, to leave room for timer rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(140)) << "it waited for the lock";
    EXPECT_NE(err.find("in use by another process"), std::string::npos) << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_EQ(MovedAsideCount(), 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The wait is set on the class, not on one store, so 150 ms would otherwise stay in force for
    // later tests in this process.
    ln::PrefsStore::SetLockWait(3000);
    auto s = Open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("Coin"), 777) << "the player's profile is the one he had";
}

TEST_F(PrefsTest, ProfilesTheGameMustNotWriteAreClearErrorsAndStayAsTheyWere) {
    const char* vfs = lntest::powercut::Install();
    {
        std::string err;
        auto s = ln::PrefsStore::Open(path, err, vfs);
        ASSERT_TRUE(s) << err;
        s->SetInt("Coin", 777);
        ASSERT_TRUE(s->Save());
    }
    // A write-protected file: refused as such, not read and then saved to nowhere.
    lntest::powercut::SetReadOnly(true);
    std::string err;
    EXPECT_FALSE(ln::PrefsStore::Open(path, err, vfs));
    EXPECT_NE(err.find("read-only"), std::string::npos) << err;
    lntest::powercut::SetReadOnly(false);
    {
        auto s = ln::PrefsStore::Open(path, err, vfs);
        ASSERT_TRUE(s) << err;
        EXPECT_EQ(s->GetInt("Coin"), 777);
    }
    lntest::powercut::Reset();

    // A profile from a newer version of the game is left alone; an older layout is brought up.
    {
        auto s = Open();
        s->SetInt("Coin", 777);
        ASSERT_TRUE(s->Save());
    }
    // user_version is a number in the database header that SQLite leaves to the application. Here
    // 2 is refused as newer, while 0 is opened and raised to 1.
    RawSql(path, "PRAGMA user_version=2");
    err.clear();
    EXPECT_FALSE(ln::PrefsStore::Open(path, err));
    EXPECT_NE(err.find("newer version"), std::string::npos) << err;
    EXPECT_EQ(MovedAsideCount(), 0);
    RawSql(path, "PRAGMA user_version=0");
    auto s = Open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetInt("Coin"), 777);
    s.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The test made no Save() after setting 0, so opening the old layout is enough to bring the
    // number up.
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(PrefsTest, ANumberWiderThanThirtyTwoBitsIsHeldAtTheEndOfTheRangeAndNamed) {
    {
        auto s = Open();
        s->SetInt("Coin", 1);
        ASSERT_TRUE(s->Save());
    }
    // 1099511627776 is 2 to the 40th, whose low 32 bits are all zero: plain truncation would read
    // 0, which cannot be mistaken for the limit expected below.
    RawSql(path, "UPDATE prefs SET value = 1099511627776 WHERE key = 'Coin';"
                 "INSERT INTO prefs(key, type, value) VALUES('Debt', 0, -1099511627776);");
    ln::Log::Capture log;
    auto s = Open();
    EXPECT_EQ(s->GetInt("Coin"), 2147483647);
    EXPECT_EQ(s->GetInt("Debt"), -2147483647 - 1);
    EXPECT_TRUE(log.Contains("key 'Coin' holds 1099511627776"));
}

// Power cuts at random points of a session of saves, then a reboot: every save that answered
// yes is on the disk, a save lands whole or not at all, and the profile is never taken for damaged.
TEST_F(PrefsTest, EverySaveThatSaidYesSurvivesAPowerCut) {
    const char* vfs = lntest::powercut::Install();
    // A fixed seed gives the same cut points on every run, so a failing trial number can be run
    // again.
    ln::Random::InitState(20261225);
    int trials = 0, confirmed = 0, lost = 0, landedUnconfirmed = 0;
    ln::Log::SetEcho(false);
    for (int trial = 0; trial < 150; ++trial) {
        lntest::powercut::Reset();
        std::string err;
        // A first session, saved and closed, so the file holds a profile before the cut.
        {
            auto s = ln::PrefsStore::Open(path, err, vfs);
            ASSERT_TRUE(s) << err;
            s->SetInt("a", 0);
            s->SetInt("b", 0);
            ASSERT_TRUE(s->Save());
        }
        lntest::powercut::CutPowerAt(ln::Random::RangeInclusive(1, 400));
        int lastOk = 0, attempted = 0;
        // Up to four sessions of ten saves, so a cut can also fall while a store closes or
        // reopens. The counter runs on across sessions: the second one starts at 11.
        for (int session = 0; session < 4 && !lntest::powercut::PowerIsOut(); ++session) {
            auto s = ln::PrefsStore::Open(path, err, vfs);
            if (!s) break;  // the cut came while it opened
            for (int i = 0; i < 10; ++i) {
                const int n = ++attempted;
                s->SetInt("a", n);
                s->SetInt("b", 2 * n);
                // The length jumps about with n, so saves differ in size: 37 for n = 1, 888 for n
                // = 24, 25 for n = 25.
                s->SetString("c", std::string(static_cast<std::size_t>(n * 37 % 900), 'z'));
                if (s->Save()) lastOk = n;
                else break;
            }
        }
        lntest::powercut::Reboot();
        auto s = ln::PrefsStore::Open(path, err, vfs);
        ASSERT_TRUE(s) << err;
        EXPECT_TRUE(s->movedAside().empty());
        const int a = s->GetInt("a");
        ++trials;
        confirmed += lastOk;
        if (a < lastOk) ++lost;
        if (a > lastOk) ++landedUnconfirmed;
        EXPECT_GE(a, lastOk) << "trial " << trial << ": a save that said yes is gone";
        // One more than confirmed is allowed: the cut can come when the data is already on the
        // disk but Save() has not yet answered.
        EXPECT_LE(a, lastOk + 1) << "trial " << trial;
        EXPECT_EQ(s->GetInt("b"), 2 * a) << "trial " << trial << ": half a save landed";
        // With a at 0 no numbered save landed, and the first session never sets "c", so it must
        // read as empty.
        EXPECT_EQ(s->GetString("c"), a ? std::string(static_cast<std::size_t>(a * 37 % 900), 'z') : "");
    }
    ln::Log::SetEcho(true);
    std::printf("power cuts: %d trials, %d confirmed saves, %d lost, %d landed though unconfirmed\n", trials, confirmed,
                lost, landedUnconfirmed);
    EXPECT_EQ(lost, 0);
}

TEST_F(PrefsTest, ASaveThatDoesNotReachTheDiskNeverSaysYes) {
    const char* vfs = lntest::powercut::Install();
    std::string err;
    auto s = ln::PrefsStore::Open(path, err, vfs);
    ASSERT_TRUE(s) << err;
    s->SetInt("Coin", 5);
    lntest::powercut::CutPowerAt(1);
    std::string why;
    EXPECT_FALSE(s->Save(&why));
    EXPECT_NE(why.find("cannot save the profile"), std::string::npos) << why;
    EXPECT_TRUE(s->dirty()) << "the change is kept for the next try";
    // Static, because the handler captures nothing and can only reach a variable that outlives the
    // call.
    static std::string told;
    ln::Prefs::SetSaveFailureHandler([](const std::string& e) { told = e; });
    // The store moves in with its unsaved change, so the static Save() below has something to
    // write and fails the same way.
    ln::Prefs::Use(std::move(s));
    ln::Log::SetEcho(false);
    EXPECT_FALSE(ln::Prefs::Save());
    ln::Log::SetEcho(true);
    EXPECT_NE(told.find("cannot save the profile"), std::string::npos) << "the application is told";
    // The handler and the store belong to the whole process; both are taken out so later tests do
    // not meet them.
    ln::Prefs::SetSaveFailureHandler(nullptr);
    ln::Prefs::Use(nullptr);
}

}  // namespace
