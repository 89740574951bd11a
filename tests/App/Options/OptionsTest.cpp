/*
 * Feeds command lines to App::ParseOptions and App::ParseSize and checks the fields, exit code and
 * message that come back. The fixture builds a small tree in the temporary folder, with a program
 * folder beside an assets folder, so the search for the data runs against known paths. Parse turns
 * a list of words into argc and argv and names a program inside that tree. A result without
 * options carries the message and exit code instead: non-zero for a bad option, zero for help.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "App/Options.h"

namespace {

namespace fs = std::filesystem;

class OptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / fmt_name();
        // A run that ended before TearDown leaves its folder behind, so the tree is emptied before
        // it is built.
        fs::remove_all(root);
        fs::create_directories(root / "game" / "bin");
        fs::create_directories(root / "game" / "assets" / "scenes");
        std::ofstream(root / "drive.script") << "quit\n";
    }
    void TearDown() override { fs::remove_all(root); }
    static std::string fmt_name()
    {
        // The test's name gives each test of the fixture its own folder. It can be asked for only
        // while a test runs, which includes SetUp.
        return "vellmor-options-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    App::ParseResult Parse(std::vector<std::string> words)
    {
        words.insert(words.begin(), "vellmor");
        // These pointers look into the strings of `words`, so the list must be complete before the
        // loop and stay unchanged until the call returns.
        std::vector<const char*> argv;
        for (const std::string& w : words)
            argv.push_back(w.c_str());
        return App::ParseOptions(int(argv.size()), argv.data(), root / "game" / "bin" / "vellmor");
    }

    fs::path root;
};

TEST_F(OptionsTest, ReadsEveryOptionAndFindsTheDataBesideTheProgram)
{
    const App::ParseResult result = Parse({"--profile", (root / "p").string(), "--scene", "Test", "--set",
                                           "config.json:a.b=1", "--set", "other.json:c=\"x\"", "--size", "640x360",
                                           "--headless", "--script", (root / "drive.script").string(), "--verbose"});
    ASSERT_TRUE(result.options) << result.message;
    const App::Options& o = *result.options;
    // Both sides are resolved first, since the same folder can be spelled with a symbolic link or
    // a ".." step.
    EXPECT_EQ(fs::weakly_canonical(o.dataFolder), fs::weakly_canonical(root / "game" / "assets"));
    EXPECT_EQ(o.profileFolder, root / "p");
    EXPECT_EQ(o.scene, "Test");
    EXPECT_EQ(o.overrides, (std::vector<std::string>{"config.json:a.b=1", "other.json:c=\"x\""}));
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.script, root / "drive.script");

    // A folder given with --data is taken as it stands: the result is game, not the assets folder
    // inside it.
    const App::ParseResult plain = Parse({"--data", (root / "game").string()});
    ASSERT_TRUE(plain.options) << plain.message;
    EXPECT_EQ(plain.options->dataFolder, root / "game");
    EXPECT_EQ(plain.options->width, 1280);
    EXPECT_EQ(plain.options->height, 720);
    EXPECT_FALSE(plain.options->headless);
    EXPECT_FALSE(plain.options->profileFolder.empty());
}

TEST_F(OptionsTest, ABadOptionIsOneLineAndANonZeroExit)
{
    // Each message is a part of the expected text. The script named beside --wander exists, so
    // that case can fail only on the exclusion.
    const struct
    {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"--size", "640"}, "expected WIDTHxHEIGHT in pixels (1 to 16384 each), found '640'"},
        {{"--size", "0x10"}, "found '0x10'"},
        {{"--size", "20000x10"}, "found '20000x10'"},
        {{"--set", "config.json"}, "expected FILE:FIELD.PATH=JSON, found 'config.json'"},
        {{"--set", ":a=1"}, "expected FILE:FIELD.PATH=JSON"},
        {{"--data", "/nonexistent/folder"}, "expected a folder, but '/nonexistent/folder' is none"},
        {{"--script", "/nonexistent/x.script"}, "expected a file, but '/nonexistent/x.script' is none"},
        {{"--speed", "3"}, "--speed"},
        {{"--scene"}, "--scene"},
        {{"--wander", "0"}, "--wander"},
        {{"--wander", "100", "--script", (root / "drive.script").string()}, "excludes"},
        {{"--wander", "100", "--network"}, "excludes"},
        {{"--seed", "3"}, "requires --wander"},
    };
    for (const auto& c : cases) {
        const App::ParseResult result = Parse(c.words);
        EXPECT_FALSE(result.options) << c.words[0];
        EXPECT_NE(result.exitCode, 0) << c.words[0];
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << result.message;
    }
}

TEST_F(OptionsTest, RandomPlayIsHeadlessWithItsSeedAndAllowedErrors)
{
    // --headless is not among the words, so --wander alone must turn it on.
    const App::ParseResult result =
        Parse({"--wander", "5000", "--seed", "42", "--allow", "No internet", "--allow", "Firebase"});
    ASSERT_TRUE(result.options) << result.message;
    EXPECT_EQ(result.options->wanderFrames, 5000);
    EXPECT_EQ(result.options->wanderSeed, 42u);
    EXPECT_EQ(result.options->wanderAllowed, (std::vector<std::string>{"No internet", "Firebase"}));
    EXPECT_TRUE(result.options->headless);
    EXPECT_FALSE(result.options->network);
}

TEST_F(OptionsTest, HelpAndVersionExitWell)
{
    const App::ParseResult help = Parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--headless"), std::string::npos);
    const App::ParseResult version = Parse({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.message.find("vellmor "), std::string::npos);
}

TEST(OptionsSize, ParsesWidthByHeight)
{
    int w = 0, h = 0;
    EXPECT_TRUE(App::ParseSize("1x1", w, h));
    EXPECT_TRUE(App::ParseSize("1920X1080", w, h));
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    for (const char* bad : {"", "x", "10x", "x10", "10x10x", "-1x5", "a0x10", " 10x10", "100000x1", "16385x1"})
        EXPECT_FALSE(App::ParseSize(bad, w, h)) << bad;
    // A refused size leaves the width as it was, even for "10x", where a width can be read before
    // the fault.
    EXPECT_EQ(w, 1920);
}

} // namespace
