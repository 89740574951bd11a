// The whole program in this process, headless: bad input is one line and a non-zero exit; a good script runs to
// its end, draws its screenshot and leaves the stored settings saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "App/Program.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Storage/StoredSettings.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own with a small build list and scene, and options that point
// there. The members are public because the table of bad inputs edits them through a ProgramTest&,
// which protected access would refuse from a derived test class.
class ProgramTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("vellmor-program-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that crashed never reached TearDown, so its files may still lie here.
        fs::remove_all(root);
        fs::create_directories(root / "data" / "scenes");
        Write("data/scenes/build.json", R"({"scenes": ["scenes/Plain.json"]})");
        Write("data/scenes/Plain.json", R"({"objects": [
            {"name": "Main Camera", "transform": {"localPosition": [0, 1, -5]}, "components": [{"type": "Camera"}]},
            {"name": "Block", "components": [{"type": "MeshRenderer", "primitive": "Box"}]}
        ]})");
        // Assigned afresh because SetUp may run several times in one test: without this, a scene
        // or override set by one case would carry into the next.
        options = App::Options{};
        options.dataFolder = root / "data";
        // Left uncreated on purpose: the first test checks that the run makes it.
        options.profileFolder = root / "profile";
        options.headless = true;
        options.width = 320;
        options.height = 180;
    }
    void TearDown() override
    {
        // The settings file lies under root, so the store is closed before the folder goes.
        Platform::StoredSettings::Close();
        Platform::Engine::Reset();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories((root / path).parent_path());
        // Replaces a file that exists, which is how a case swaps the default scene for a bad one.
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the program reads it.
        std::ofstream(root / path) << text;
    }
    // Runs the program; `lines` gets what it wrote to standard error.
    int Run(std::string& lines)
    {
        ::testing::internal::CaptureStderr();
        const int code = App::RunProgram(options);
        // GoogleTest allows one capture of standard error at a time, so a test must not hold its
        // own around this call.
        lines = ::testing::internal::GetCapturedStderr();
        return code;
    }

    fs::path root;
    App::Options options;
};

TEST_F(ProgramTest, AGoodScriptRunsToItsEndAndWritesItsPicture)
{
    Write("play.script", "until Block\nwait 3\nshot " + (root / "out.png").string() + "\n");
    options.script = root / "play.script";
    std::string lines;
    EXPECT_EQ(Run(lines), App::ExitOk) << lines;
    EXPECT_TRUE(fs::is_regular_file(root / "out.png"));
    // A PNG's signature, header and end chunk take 45 bytes together, so this rules out a file
    // without picture data.
    EXPECT_GT(fs::file_size(root / "out.png"), 100u);
    EXPECT_TRUE(fs::is_directory(root / "profile"));
}

TEST_F(ProgramTest, TheStoreIsSavedOnQuit)
{
    Write("play.script", "wait 2\n");
    options.script = root / "play.script";
    // A value set while the program runs reaches the file when it quits.
    struct Setter : Platform::FrameListener
    {
        void BeginFrame() override { Platform::StoredSettings::SetInt("Coins", 250); }
    } setter;
    Platform::Engine::AddListener(&setter);
    std::string lines;
    const int code = Run(lines);
    // The engine was given the address of a local, so it has to go before the body ends;
    // TearDown's Reset would come too late. It also stands ahead of the ASSERT below, which
    // returns at once when it fails.
    Platform::Engine::RemoveListener(&setter);
    EXPECT_EQ(code, App::ExitOk) << lines;
    ASSERT_TRUE(fs::is_regular_file(root / "profile" / "settings.json")) << lines;
    std::ifstream in(root / "profile" / "settings.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("250"), std::string::npos) << text;
}

TEST_F(ProgramTest, BadInputIsOneLineAndANonZeroExit)
{
    const struct
    {
        const char* what;
        // Runs between SetUp and the program's start, so it changes a good setup in one respect
        // and the error can be put down to that.
        std::function<void(ProgramTest&)> arrange;
        int code;
        std::string line;
    } cases[] = {
        {"an unknown scene",
         [](ProgramTest& t) {
             t.options.scene = "Nowhere";
             t.Write("wait.script", "wait 5\n");
             t.options.script = t.root / "wait.script";
         },
         App::ExitBadInput, "vellmor: Nowhere: no scene of that name in the build list"},
        {"a malformed scene",
         [](ProgramTest& t) { t.Write("data/scenes/Plain.json", R"({"objects": [{"name": "A", "components": 3}]})"); },
         App::ExitBadInput, "vellmor: scenes/Plain.json: objects[0].components"},
        {"an unknown field",
         [](ProgramTest& t) {
             // The field's misspelling is the case itself: it must be reported, not skipped.
             t.Write("data/scenes/Plain.json",
                     R"({"objects": [{"name": "A", "components": [{"type": "Camera", "feildOfView": 3}]}]})");
         },
         App::ExitBadInput, "feildOfView"},
        {"a missing model",
         [](ProgramTest& t) {
             t.Write("data/scenes/Plain.json",
                     R"({"objects": [{"name": "A", "components": [{"type": "Skeleton", "model": "no.glb"}]}]})");
         },
         App::ExitBadInput, "no.glb"},
        {"a broken model",
         [](ProgramTest& t) {
             t.Write("data/bad.glb", "not a model");
             t.Write("data/scenes/Plain.json",
                     R"({"objects": [{"name": "A", "components": [{"type": "Skeleton", "model": "bad.glb"}]}]})");
         },
         App::ExitBadInput, "bad.glb"},
        {"an empty build list", [](ProgramTest& t) { t.Write("data/scenes/build.json", R"({"scenes": []})"); },
         App::ExitBadInput, "no scene to start"},
        {"a bad override", [](ProgramTest& t) { t.options.overrides = {"config.json"}; }, App::ExitBadInput,
         "expected FILE:FIELD.PATH=JSON"},
        {"a malformed input map", [](ProgramTest& t) { t.Write("data/input.json", R"({"axes": [{"nmae": 1}]})"); },
         App::ExitBadInput, "vellmor: input.json: axes[0]"},
        {"a bad script",
         [](ProgramTest& t) {
             t.Write("bad.script", "wait 1\ntouch 1 2\n");
             t.options.script = t.root / "bad.script";
         },
         App::ExitBadInput, "bad.script:2: expected 'touch ID X Y', found 2 arguments"},
        {"a failing script line",
         [](ProgramTest& t) {
             // This script parses, so it fails while running and gives ExitFailed, where the case
             // above gives ExitBadInput.
             t.Write("fail.script", "wait 1\nuntil Nothing 3\n");
             t.options.script = t.root / "fail.script";
         },
         App::ExitFailed, "fail.script:2: 'Nothing' was not shown after 3 frames"},
        {"no display without --headless",
         [](ProgramTest& t) {
             // Only the offscreen driver may start, as on a machine with no display.
             setenv("SDL_VIDEODRIVER", "offscreen", 1);
             t.options.headless = false;
         },
         App::ExitNoDisplay, "vellmor: No display is available"},
        {"a profile that can't be made",
         [](ProgramTest& t) {
             // A folder can't be made beneath a regular file, whatever rights the user has.
             t.Write("file", "x");
             t.options.profileFolder = t.root / "file" / "profile";
         },
         App::ExitBadInput, "the profile folder"},
    };
    // The value is copied before a case calls setenv, which may invalidate the pointer. From then
    // on the pointer only tells whether the variable was set, as unset and empty are restored
    // differently.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string savedDriver = driver ? driver : "";
    for (const auto& c : cases) {
        // GoogleTest has already called SetUp once and will call TearDown once more after the
        // loop, so both must bear being repeated: remove_all accepts a folder that is already
        // gone.
        SetUp();
        c.arrange(*this);
        std::string lines;
        // EXPECT rather than ASSERT, so a failed case still reaches the cleanup below and the
        // remaining cases run.
        EXPECT_EQ(Run(lines), c.code) << c.what << ": " << lines;
        EXPECT_NE(lines.find(c.line), std::string::npos) << c.what << ": " << lines;
        // One line of its own (the script failure may follow the error line that caused it).
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << c.what << ": " << lines;
        TearDown();
        if (driver)
            setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }
}

} // namespace
