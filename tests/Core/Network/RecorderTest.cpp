// The reflective recorder over field tables, and a spawned object's frame history.
#include <gtest/gtest.h>

#include "Core/FPLibrary/Fix64.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Network/Netcode/RecordVar.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"

using FPLibrary::Fix64;
using OvakNetcode::RecordVar;
using OvakNetcode::Tracker;

namespace RecorderTest {

// A nested record that implements the marker: recorded as a tracker of its own.
struct Flight : OvakNetcode::OvakInterface
{
    Fix64 speed;
    int32_t bounces = 0;
    std::string label; // not recorded

    // The table drives the recorder: each call adds one name and member and returns the table, so
    // calls chain. Leaving the flag off label keeps it in the table but out of a filtered save.
    static void Describe(Reflect::Fields<Flight>& f)
    {
        f("speed", &Flight::speed, Reflect::Field::Recorded)("bounces", &Flight::bounces, Reflect::Field::Recorded);
        f("label", &Flight::label);
    }
};

// A projectile-like component: some members recorded, one not.
class Shot : public Platform::Component, public OvakNetcode::OvakInterface
{
    VELLMOR_COMPONENT(Shot)
public:
    Fix64 position;
    bool destroyMe = false;
    int32_t hitsLeft = 3;
    Flight flight;
    // Held by pointer, so a restore has two things to bring back: which object the member points
    // to, and the values inside that object.
    std::shared_ptr<Flight> sharedFlight;
    std::vector<Flight> trail;
    std::vector<int32_t> frames;
    // In the table without the flag, so it tells the two kinds of save apart: a filtered one holds
    // 7 members, an unfiltered one 8.
    int32_t untracked = 0;

    static void Describe(Reflect::Fields<Shot>& f)
    {
        using R = Reflect::Field;
        // Links the base class's table. Its fields do not count towards the sizes the tests
        // expect, which cover only the eight members named below.
        f.Base<Platform::Component>();
        f("position", &Shot::position, R::Recorded)("destroyMe", &Shot::destroyMe, R::Recorded);
        f("hitsLeft", &Shot::hitsLeft, R::Recorded)("flight", &Shot::flight, R::Recorded);
        f("sharedFlight", &Shot::sharedFlight, R::Recorded)("trail", &Shot::trail, R::Recorded);
        f("frames", &Shot::frames, R::Recorded)("untracked", &Shot::untracked);
    }
};

// A stepped behaviour that counts its calls.
class Counter : public Ovak3D::OvakBehaviour
{
    VELLMOR_COMPONENT(Counter)
public:
    int starts = 0, steps = 0, ends = 0;
    void OvakStart() override { ++starts; }
    void OvakFixedUpdate() override { ++steps; }
    void OvakOnDestroy() override { ++ends; }
    static void Describe(Reflect::Fields<Counter>& f) { f.Base<Ovak3D::OvakBehaviour>(); }
};

class RecorderTest : public ::testing::Test
{
protected:
    // Runs before each test: the scene starts empty, and Flight is registered before any save
    // meets the shot, which holds it by value, by pointer and in a vector.
    void SetUp() override
    {
        Platform::Engine::Reset();
        RecordVar::RegisterInterface<Flight>();
    }
    void TearDown() override { Platform::Engine::Reset(); }

    // Most members get a value other than their default, so a load that merely reset them would be
    // noticed: hitsLeft is 2 rather than 3, and trail[1].bounces is 9 rather than 0.
    Shot& MakeShot()
    {
        Platform::SceneObject& object = Platform::SceneObject::Create("Shot");
        Shot& shot = object.AddComponent<Shot>();
        shot.position = Fix64(5);
        shot.hitsLeft = 2;
        shot.flight.speed = Fix64(1.5);
        shot.flight.label = "first";
        shot.sharedFlight = std::make_shared<Flight>();
        shot.sharedFlight->bounces = 4;
        shot.trail = {Flight{}, Flight{}};
        shot.trail[1].bounces = 9;
        shot.frames = {1, 2, 3};
        shot.untracked = 11;
        return shot;
    }
    static void Scramble(Shot& shot)
    {
        shot.position = Fix64(-1);
        shot.destroyMe = true;
        shot.hitsLeft = 0;
        shot.flight.speed = Fix64(0);
        shot.flight.label = "changed";
        // The old Flight is zeroed before the pointer is swapped. The other way round, it would
        // still hold 4 bounces and the test could not tell whether the load had written into it.
        shot.sharedFlight->bounces = 0;
        shot.sharedFlight = std::make_shared<Flight>();
        // Emptied rather than edited, so the load has to grow the vector back to two elements
        // before it can fill them.
        shot.trail.clear();
        shot.frames = {7};
        shot.untracked = 12;
    }
};

TEST_F(RecorderTest, RecordedMembersComeBackAndOthersAreLeftAlone)
{
    Shot& shot = MakeShot();
    // This second reference keeps the first Flight alive once Scramble replaces the member, and
    // gives the address the restored pointer is compared with.
    const std::shared_ptr<Flight> originalShared = shot.sharedFlight;
    Tracker tracker;
    // The last argument asks for flagged members only. The call returns the tracker it was given,
    // so a null result can stand for nothing to record.
    ASSERT_EQ(RecordVar::SaveStateTrackers(&shot, tracker, true), &tracker);
    EXPECT_EQ(tracker.size(), 7u); // the recorded members only

    Scramble(shot);
    EXPECT_EQ(RecordVar::LoadStateTrackers(&shot, tracker), &shot);
    EXPECT_EQ(shot.position, Fix64(5));
    EXPECT_FALSE(shot.destroyMe);
    EXPECT_EQ(shot.hitsLeft, 2);
    EXPECT_EQ(shot.flight.speed, Fix64(1.5));
    EXPECT_EQ(shot.flight.label, "changed");      // not recorded in the nested record
    EXPECT_EQ(shot.sharedFlight, originalShared); // the object it was taken from, restored into
    EXPECT_EQ(shot.sharedFlight->bounces, 4);
    // An assert, because the next line indexes element 1 and must not run on a shorter vector.
    ASSERT_EQ(shot.trail.size(), 2u);
    EXPECT_EQ(shot.trail[1].bounces, 9);
    EXPECT_EQ(shot.frames, (std::vector<int32_t>{1, 2, 3}));
    // 12 is the value Scramble wrote; 11 here would mean the load had touched a member that was
    // never saved.
    EXPECT_EQ(shot.untracked, 12);
}

TEST_F(RecorderTest, TheSnapshotIsACopyAndTheDumpHasOneLinePerMember)
{
    Shot& shot = MakeShot();
    Tracker tracker;
    std::string dump;
    // With the filter off, members without the flag are saved too, and the optional string
    // collects the text dump during the same pass.
    RecordVar::SaveStateTrackers(&shot, tracker, false, &dump);
    EXPECT_EQ(tracker.size(), 8u); // unfiltered: every member declared by the class
    // The newline in the searched text pins the end of the value, so 5 cannot match the start of a
    // longer number. Lines of a nested record begin with its own class name, as in Flight.speed,
    // not with the path from the shot.
    EXPECT_NE(dump.find("Shot.position = 5\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Shot.hitsLeft = 2\n"), std::string::npos);
    EXPECT_NE(dump.find("Flight.speed = 1.5\n"), std::string::npos);
    EXPECT_NE(dump.find("Shot.untracked = 11\n"), std::string::npos);

    shot.frames.push_back(4); // changing the live object leaves the snapshot alone
    Tracker filtered;
    RecordVar::SaveStateTrackers(&shot, filtered, true);
    shot.frames = {};
    // Loads the first tracker, taken while frames was {1, 2, 3}. The live vector has since been
    // {1, 2, 3, 4} and then empty, so neither change may show up here.
    RecordVar::LoadStateTrackers(&shot, tracker);
    EXPECT_EQ(shot.frames, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(RecorderTest, AbsentObjectsAndTheHubRecordNothing)
{
    Tracker tracker;
    // The cast gives the null a component type for the call. An absent object yields null instead
    // of the tracker.
    EXPECT_EQ(RecordVar::SaveStateTrackers(static_cast<Platform::Component*>(nullptr), tracker, true), nullptr);
    Platform::SceneObject& object = Platform::SceneObject::Create("Ovak Manager");
    object.SetActive(false); // the hub is only recorded here, never started
    Ovak& hub = object.AddComponent<Ovak>();
    // Unlike the absent object, the hub gives back the tracker, which is why the result can be
    // dereferenced; it just holds no entries.
    EXPECT_TRUE(RecordVar::SaveStateTrackers(&hub, tracker, true)->empty());
    EXPECT_EQ(RecordVar::LoadStateTrackers(&hub, tracker), &hub);
}

TEST_F(RecorderTest, MrFusionKeepsAFrameHistoryAndItsFirstFrame)
{
    Shot& shot = MakeShot();
    Counter& counter = shot.gameObject().AddComponent<Counter>();
    Ovak3D::MrFusion& fusion = shot.gameObject().AddComponent<Ovak3D::MrFusion>();
    // Called once the other components are on the object, since it gathers them: Shot is the one
    // recorded interface and Counter the one stepped behaviour.
    fusion.AssignComponents();
    ASSERT_EQ(fusion.ovakInterfaces.size(), 1u);
    ASSERT_EQ(fusion.ovakBehaviours.size(), 1u);

    fusion.StartBehaviours();
    fusion.UpdateBehaviours();
    fusion.UpdateBehaviours();
    // Called directly, this only passes the event on to the behaviours; the object stays in use
    // for the saves below.
    fusion.DestroyEvent();
    EXPECT_EQ(counter.starts, 1);
    EXPECT_EQ(counter.steps, 2);
    EXPECT_EQ(counter.ends, 1);

    fusion.SaveState(10);
    shot.position = Fix64(6);
    fusion.SaveState(11);
    shot.position = Fix64(7);
    fusion.SaveState(11); // replaces frame 11; the first set stays frame 10's
    // A value no frame holds, so the next check passes only if the load really writes the
    // position.
    shot.position = Fix64(99);

    fusion.LoadState(10);
    EXPECT_EQ(shot.position, Fix64(5));
    fusion.LoadState(11);
    EXPECT_EQ(shot.position, Fix64(7));

    Log::Capture log;
    // A frame that was never saved is reported as an error and the shot keeps frame 11's position.
    fusion.LoadState(12);
    EXPECT_TRUE(log.Contains("Frame data not found (12)", Log::Level::Error));
    EXPECT_EQ(shot.position, Fix64(7));

    // Goes back to the first frame saved, 10, whose position was 5. The history keeps both of its
    // frames.
    fusion.ResetTrack();
    EXPECT_EQ(shot.position, Fix64(5));
    EXPECT_EQ(fusion.gameHistory.size(), 2u);
}

// An object that waits unchanged shares one copy over all its frames; saving one frame again with other values
// splits the run around it, and saving the old values again joins it back. Every frame restores what it saved.
TEST_F(RecorderTest, UnchangedFramesShareOneCopyAndEachFrameRestoresWhatItSaved)
{
    Shot& shot = MakeShot();
    Ovak3D::MrFusion& fusion = shot.gameObject().AddComponent<Ovak3D::MrFusion>();
    fusion.AssignComponents();
    shot.position = Fix64(1);
    // Replaces the trail from MakeShot, whose second element had 9 bounces, so that 0 is the value
    // shared by all frames.
    shot.trail = {Flight{}, Flight{}};
    for (int64_t frame = 1; frame <= 100; ++frame)
        fusion.SaveState(frame);
    // size() counts the frames that can be loaded, runs() the stretches of equal frames that share
    // a copy.
    EXPECT_EQ(fusion.gameHistory.size(), 100u);
    EXPECT_EQ(fusion.gameHistory.runs(), 1u);

    shot.trail[1].bounces = 4; // a nested member differs
    fusion.SaveState(50);
    EXPECT_EQ(fusion.gameHistory.size(), 100u);
    // The runs are now 1 to 49, 50 alone, and 51 to 100.
    EXPECT_EQ(fusion.gameHistory.runs(), 3u);
    for (const int64_t frame : {1, 49, 50, 51, 100}) {
        // No frame holds -1, so a load that left the trail alone would fail at every frame tried:
        // both ends, the changed frame and its two neighbours.
        shot.trail[1].bounces = -1;
        fusion.LoadState(frame);
        EXPECT_EQ(shot.trail[1].bounces, frame == 50 ? 4 : 0) << frame;
    }

    // Loading frame 100 last left the other members as they were saved, so with 0 bounces frame 50
    // equals its neighbours again and the three runs become one.
    shot.trail[1].bounces = 0;
    fusion.SaveState(50);
    EXPECT_EQ(fusion.gameHistory.runs(), 1u);

    shot.position = Fix64(2);
    fusion.SaveState(102); // after a gap: frame 101 was never saved
    // 100 frames plus frame 102; the gap is not counted.
    EXPECT_EQ(fusion.gameHistory.size(), 101u);
    Log::Capture log;
    fusion.LoadState(101);
    EXPECT_TRUE(log.Contains("Frame data not found (101)", Log::Level::Error));
    fusion.SaveState(101); // fills the gap with the same values: one run again from frame 101 on
    EXPECT_EQ(fusion.gameHistory.runs(), 2u);
    fusion.LoadState(100);
    EXPECT_EQ(shot.position, Fix64(1));
    fusion.LoadState(101);
    EXPECT_EQ(shot.position, Fix64(2));
}

TEST_F(RecorderTest, ResetTrackWithoutASavedFrameDoesNothing)
{
    Shot& shot = MakeShot();
    Ovak3D::MrFusion& fusion = shot.gameObject().AddComponent<Ovak3D::MrFusion>();
    fusion.AssignComponents();
    // Differs from the 5 set by MakeShot, so a reset to any earlier value would show.
    shot.position = Fix64(8);
    fusion.ResetTrack();
    EXPECT_EQ(shot.position, Fix64(8));
}

} // namespace RecorderTest
