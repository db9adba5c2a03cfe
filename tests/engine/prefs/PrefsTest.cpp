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

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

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
    std::unique_ptr<ln::PrefsStore> Open() {
        std::string err;
        auto s = ln::PrefsStore::Open(path, err);
        EXPECT_TRUE(s) << err;
        return s;
    }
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
        s->SetString("NextLevel", "Truc2'; DROP TABLE prefs; --");
        s->SetInt("Temp", 9);
        ASSERT_TRUE(s->Save());
        s->DeleteKey("Temp");
        s->SetInt("Unsaved", 1);
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("Truc1"), 1);
    EXPECT_EQ(s->GetFloat("AudioValue"), 0.5f);
    EXPECT_EQ(s->GetString("NextLevel"), "Truc2'; DROP TABLE prefs; --");
    EXPECT_EQ(s->GetInt("Temp"), 9) << "the delete was never saved";
    EXPECT_FALSE(s->HasKey("Unsaved"));

    s->DeleteAll();
    s->SetInt("Fresh", 2);
    ASSERT_TRUE(s->Save());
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
                 for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'x'));
                 ASSERT_TRUE(s->Save());
             }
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
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make();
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
    if (child == 0) {
        ::close(fds[0]);
        ln::Log::SetEcho(false);
        std::string err;
        auto s = ln::PrefsStore::Open(path, err);
        if (!s) ::_exit(3);
        for (int i = 1;; ++i) {
            s->SetInt("a", i);
            s->SetInt("b", i * 2);
            s->SetString("c", std::string(static_cast<std::size_t>(i % 50), 'z'));
            if (!s->Save()) ::_exit(4);
            if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(5);
        }
    }
    ::close(fds[1]);
    int last = 0;
    int v = 0;
    while (last < 40 && ::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) last = v;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) last = v;  // drain what it reported
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer should have been killed, status " << status;

    auto s = Open();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->movedAside().empty()) << "a killed writer does not damage the profile";
    const int a = s->GetInt("a");
    EXPECT_GE(a, last);
    EXPECT_LE(a, last + 1) << "at most the save in flight may have landed";
    EXPECT_EQ(s->GetInt("b"), a * 2) << "a save lands whole or not at all";
    EXPECT_EQ(s->GetString("c"), std::string(static_cast<std::size_t>(a % 50), 'z'));
}

}  // namespace
