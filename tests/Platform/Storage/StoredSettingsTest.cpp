/*
 * Checks that stored settings keep their values and types across a reopen, and that damage, failed
 * saves and sudden kills lose no more than the unsaved changes. StoredSettings holds one open
 * profile in memory: setters change that memory, Save writes it to settings.json, and Open drops
 * it and reads the file again. Most tests therefore follow the order open, set, save, open, and
 * compare. The last test forks a child that saves without pause and kills it at varying moments.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "Platform/Log/Log.h"
#include "Platform/Services/Application.h"
#include "Platform/Storage/StoredSettings.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

class StoredSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs at the same time out of each other's
        // folder; what an earlier run left under the same name is removed next.
        folder = fs::temp_directory_path() / ("vellmor-settings-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        Application::Reset();
    }
    void TearDown() override
    {
        // The settings are closed before their folder is deleted, so nothing is left open on a
        // profile that no longer exists.
        StoredSettings::Close();
        Application::Reset();
        fs::remove_all(folder);
    }
    static std::string Read(const fs::path& file)
    {
        // Read as binary so that the text compares byte for byte with what was written.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    fs::path folder;
};

TEST_F(StoredSettingsTest, ValuesKeepTheirTypeAndSurviveAReopen)
{
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_FALSE(StoredSettings::HasKey("Coins"));
    EXPECT_EQ(StoredSettings::GetInt("Coins", 7), 7);
    StoredSettings::SetInt("Coins", 250);
    StoredSettings::SetFloat("MusicVolume", 0.3f);
    StoredSettings::SetString("UCSM", "Ryu|Ken \"quoted\"\n");
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    StoredSettings::SetInt("Negative", -2147483647 - 1);
    // A value of another type counts as absent.
    EXPECT_EQ(StoredSettings::GetFloat("Coins", -1.0f), -1.0f);
    EXPECT_EQ(StoredSettings::GetInt("MusicVolume", 5), 5);
    EXPECT_EQ(StoredSettings::GetString("Coins", "none"), "none");
    EXPECT_TRUE(StoredSettings::HasUnsavedChanges());
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_FALSE(StoredSettings::HasUnsavedChanges());

    // Opening the same folder again discards the memory, so the checks below see what reached the
    // disk.
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 250);
    EXPECT_EQ(StoredSettings::GetFloat("MusicVolume"), 0.3f); // bit for bit
    EXPECT_EQ(StoredSettings::GetString("UCSM"), "Ryu|Ken \"quoted\"\n");
    EXPECT_EQ(StoredSettings::GetInt("Negative"), -2147483647 - 1);

    StoredSettings::DeleteKey("Coins");
    EXPECT_FALSE(StoredSettings::HasKey("Coins"));
    ASSERT_TRUE(StoredSettings::Save());
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_FALSE(StoredSettings::HasKey("Coins"));
    EXPECT_TRUE(StoredSettings::HasKey("UCSM"));
    StoredSettings::DeleteAll();
    ASSERT_TRUE(StoredSettings::Save());
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_FALSE(StoredSettings::HasKey("UCSM"));
}

TEST_F(StoredSettingsTest, UnsavedChangesAreLostButTheQuitNoticeSavesThem)
{
    ASSERT_TRUE(StoredSettings::Open(folder));
    StoredSettings::SetInt("TutorialDone", 1);
    ASSERT_TRUE(StoredSettings::Open(folder)); // dropped
    EXPECT_FALSE(StoredSettings::HasKey("TutorialDone"));
    StoredSettings::SetInt("TutorialDone", 1);
    // Nothing here calls Save: the notice alone has to write the value before the next Open reads
    // the file.
    Application::NotifyQuitting();
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_EQ(StoredSettings::GetInt("TutorialDone"), 1);
}

TEST_F(StoredSettingsTest, DamagedFilesAreSetAsideAndReported)
{
    // In turn: an empty file, one cut off, a list instead of an object, a value without a type, an
    // int beyond 32 bits, a number beyond a double, another format number, and a value with two
    // types.
    const std::string damaged[] = {
        "",
        "{\"format\":1,\"values\":{\"Coins\":{\"int\":1",
        "[1,2]",
        "{\"format\":1,\"values\":{\"Coins\":5}}",
        "{\"format\":1,\"values\":{\"Coins\":{\"int\":99999999999}}}",
        "{\"format\":1,\"values\":{\"Coins\":{\"int\":1e999}}}",
        "{\"format\":2,\"values\":{}}",
        "{\"format\":1,\"values\":{\"Coins\":{\"int\":1,\"text\":\"a\"}}}",
    };
    int n = 0;
    for (const std::string& text : damaged) {
        fs::create_directories(folder);
        Write(folder / "settings.json", text);
        Log::Capture log;
        // Damage does not make Open fail: it starts with no values, moves the file away and logs a
        // single error.
        ASSERT_TRUE(StoredSettings::Open(folder));
        // The folder is not emptied between rounds, so the number in the set-aside name has to
        // grow with each damaged file.
        ++n;
        EXPECT_EQ(log.Count(Log::Level::Error), 1u) << text;
        EXPECT_TRUE(log.Contains("damaged", Log::Level::Error)) << text;
        EXPECT_FALSE(StoredSettings::HasKey("Coins"));
        EXPECT_FALSE(fs::exists(folder / "settings.json"));
        // Every damaged file is kept, none overwritten.
        const fs::path aside = folder / ("settings.json.damaged-" + std::to_string(n));
        ASSERT_TRUE(fs::exists(aside)) << text;
        EXPECT_EQ(Read(aside), text);
    }
    // Saving afterwards writes a fresh file and leaves the set-aside ones alone.
    StoredSettings::SetInt("Coins", 3);
    ASSERT_TRUE(StoredSettings::Save());
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 3);
    EXPECT_TRUE(fs::exists(folder / "settings.json.damaged-1"));
}

TEST_F(StoredSettingsTest, AFailedSaveIsReportedAndKeepsTheValues)
{
    ASSERT_TRUE(StoredSettings::Open(folder));
    StoredSettings::SetInt("Coins", 10);
    ASSERT_TRUE(StoredSettings::Save());
    // A folder in place of the temporary file makes the save fail.
    fs::create_directories(folder / "settings.json.tmp" / "x");
    StoredSettings::SetInt("Coins", 20);
    {
        Log::Capture log;
        EXPECT_FALSE(StoredSettings::Save());
        EXPECT_TRUE(log.Contains("could not be saved", Log::Level::Error));
    }
    // A failed save must leave the change marked as unsaved and 20 in memory, so that saving again
    // works once the obstacle is gone.
    EXPECT_TRUE(StoredSettings::HasUnsavedChanges());
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 20);
    fs::remove_all(folder / "settings.json.tmp");
    ASSERT_TRUE(StoredSettings::Save());
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 20);
}

TEST_F(StoredSettingsTest, UnusableProfileFolderIsReported)
{
    fs::create_directories(folder);
    // A plain file stands where the path needs a folder, so the profile folder can't be created
    // below it.
    Write(folder / "file", "x");
    Log::Capture log;
    EXPECT_FALSE(StoredSettings::Open(folder / "file" / "profile"));
    StoredSettings::SetInt("Coins", 1);
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 1); // still works in memory
    EXPECT_FALSE(StoredSettings::Save());
    // One error comes from Open and one from Save; setting and reading the value in between log
    // none.
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
}

TEST_F(StoredSettingsTest, AFileThatCantBeReadIsNeverReplaced)
{
    // A folder with something in it takes the place of the file. Open still succeeds, but Save
    // must refuse, because replacing contents that could not be read would lose them.
    fs::create_directories(folder / "settings.json" / "inside"); // reading it fails
    Log::Capture log;
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_TRUE(log.Contains("can't be read", Log::Level::Error));
    StoredSettings::SetInt("Coins", 1);
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_TRUE(log.Contains("were not saved", Log::Level::Error));
    EXPECT_TRUE(fs::exists(folder / "settings.json" / "inside"));
}

TEST_F(StoredSettingsTest, ALeftoverTemporaryFileIsIgnored)
{
    ASSERT_TRUE(StoredSettings::Open(folder));
    StoredSettings::SetInt("Coins", 5);
    ASSERT_TRUE(StoredSettings::Save());
    // Looks like a save that was cut off while writing 9. Open must take the 5 from the finished
    // file and clear the leftover away.
    Write(folder / "settings.json.tmp", "{\"format\":1,\"values\":{\"Coins\":{\"int\":9");
    ASSERT_TRUE(StoredSettings::Open(folder));
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 5);
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
}

// The payload of save number n: the count, and a long text derived from it, so a torn file shows.
void Fill(int n)
{
    StoredSettings::SetInt("n", n);
    // Lengths run from 20000 to 38000, and the letter changes with n: save 8 has 23000 times 'i'.
    // Differing lengths also reveal the tail of a longer text left behind a shorter one.
    std::string text(20000 + (n % 7) * 3000, 'a' + static_cast<char>(n % 26));
    StoredSettings::SetString("payload", text);
    // Ties fifty more keys to the same save: for n = 3, "k4" holds 304. One value from another
    // save is enough to be noticed.
    for (int k = 0; k < 50; ++k)
        StoredSettings::SetInt("k" + std::to_string(k), n * 100 + k);
}

// Builds again what Fill stored for n and compares it. A missing number reads as -1, which no
// stored value equals when n is 0 or more.
bool Consistent(int n)
{
    if (StoredSettings::GetString("payload") != std::string(20000 + (n % 7) * 3000, 'a' + static_cast<char>(n % 26)))
        return false;
    for (int k = 0; k < 50; ++k)
        if (StoredSettings::GetInt("k" + std::to_string(k), -1) != n * 100 + k)
            return false;
    return true;
}

TEST_F(StoredSettingsTest, AKillInTheMiddleOfASaveLeavesTheOldOrTheNewContents)
{
    ASSERT_TRUE(StoredSettings::Open(folder));
    Fill(0);
    ASSERT_TRUE(StoredSettings::Save());
    // The fixed seed repeats the same delays in each run; where a kill lands still depends on the
    // machine.
    std::mt19937 pick(12345);
    // The 75 odd rounds out of 150 wait for a finished save and must count as newer; an even round
    // may count as either.
    int newer = 0, older = 0;
    for (int round = 0; round < 150; ++round) {
        // Memory holds what the last round's Open read, or the first save, and the child inherits
        // it through the fork. The child's first save is thus base + 1.
        const int base = StoredSettings::GetInt("n");
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves base+1, base+2, ... as fast as it can until killed, telling the parent of each save done.
            ::close(saved[0]);
            for (int n = base + 1;; ++n) {
                Fill(n);
                // _exit ends the child without running the exit handlers or flushing the buffers
                // it inherited from the test. The codes 3 and 4 tell a failed save from a failed
                // write to the pipe.
                if (!StoredSettings::Save())
                    ::_exit(3);
                if (::write(saved[1], "s", 1) != 1)
                    ::_exit(4);
            }
        }
        ::close(saved[1]);
        // Every other kill waits for a first finished save, so newer contents are seen however slowly this
        // machine saves; the others may land anywhere, before the first rename too.
        if (round % 2 == 1) {
            // The parent has closed its own writing end, so if the child dies without a save this
            // read returns 0 instead of waiting for ever.
            char done = 0;
            ASSERT_EQ(::read(saved[0], &done, 1), 1) << "round " << round << ": the child saved nothing";
        }
        // Waits from 0 to just under 15 milliseconds, so kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(pick() % 15000));
        ::kill(child, SIGKILL);
        // The child must be gone before the folder is opened again, or it could still change the
        // files being read.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(saved[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself: " << status;
        Log::Capture log;
        ASSERT_TRUE(StoredSettings::Open(folder));
        ASSERT_EQ(log.Count(Log::Level::Error), 0u) << "round " << round << ": the file was damaged";
        const int n = StoredSettings::GetInt("n", -1);
        // A missing "n" reads as -1 and fails here, as does any save older than the one the round
        // began with.
        ASSERT_GE(n, base) << "round " << round;
        ASSERT_TRUE(Consistent(n)) << "round " << round << ": a mixture of two saves (n = " << n << ")";
        (n == base ? older : newer) += 1;
    }
    // A kill after a finished save finds that save or a later one.
    EXPECT_GE(newer, 75);
    std::printf("kills: %d left the old contents, %d a newer save\n", older, newer);
}

} // namespace
