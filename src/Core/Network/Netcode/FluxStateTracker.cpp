// Capture and restore of the whole fight: hub statics, delayed actions, spawned objects, the match, the camera
// and the random generator; the characters are FluxStateTrackerCharacter.cpp, moves and meters
// FluxStateTrackerMoves.cpp.
#include "Core/Network/Netcode/FluxStateTracker.h"

#include <algorithm>

#include <fmt/format.h>

#include "Core/Camera/CameraScript.h"
#include "Core/FPLibrary/FPRandom.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxGameHistory.h"
#include "Core/Network/Netcode/FluxStateCopy.h"
#include "Core/Network/Netcode/MrFusion.h"
#include "Core/Network/Netcode/RecordVar.h"
#include "Platform/Render/Components.h"

namespace Ovak3D {

namespace {

// The hub statics that the record keeps.
template <class Record, class Copy>
void StaticFields(Record& g, Copy copy)
{
    // The record's field comes first in each pair: Save assigns to the first argument and Load to
    // the second, so a swapped pair would overwrite live values while saving.
    copy(g.freeCamera, Ovak::freeCamera);
    copy(g.freezePhysics, Ovak::freezePhysics);
    copy(g.newRoundCasted, Ovak::newRoundCasted);
    copy(g.normalizedCam, Ovak::normalizedCam);
    copy(g.pauseTimer, Ovak::pauseTimer);
    copy(g.timer, Ovak::timer);
    copy(g.timeScale, Ovak::timeScale);
    copy(g.intTimer, Ovak::intTimer);
    copy(g.gameRunning, Ovak::gameRunning);
    // Only the references to the two characters are kept here. What the characters hold is stored
    // and restored by SaveCharacterState and LoadCharacterState.
    copy(g.p1ControlsScript, Ovak::p1ControlsScript);
    copy(g.p2ControlsScript, Ovak::p2ControlsScript);
}

void SaveRandom(RandomState& r)
{
    const FPLibrary::FPRandom* random = FPLibrary::FPRandom::instance.get();
    if (!random)
        return;
    // The list gets its full length first because std::copy overwrites elements and does not
    // append any.
    r.mt = SharedList<uint32_t>::Fresh(FPLibrary::FPRandom::N);
    std::copy(std::begin(random->mt), std::end(random->mt), r.mt.begin());
    r.mti = random->mti;
}

void LoadRandom(const RandomState& r)
{
    FPLibrary::FPRandom* random = FPLibrary::FPRandom::instance.get();
    // Only a list of exactly N elements is taken: std::copy writes as many as the list holds, so a
    // longer one would run past the generator's array and a shorter one would leave a mix of old
    // and new values.
    if (!random || r.mt.size() != size_t(FPLibrary::FPRandom::N))
        return;
    std::copy(r.mt.begin(), r.mt.end(), std::begin(random->mt));
    // Restored together with the list, so that random numbers drawn while frames are simulated
    // again repeat those of the first run.
    random->mti = r.mti;
}

void SaveDelayedActions(GlobalState& g)
{
    g.delayedActions = SharedList<DelayedAction>::Fresh();
    g.delayedActions.reserve(Ovak::delayedSynchronizedActions.size());
    // Each action is rebuilt from its callback and its steps alone; nothing else of the live entry
    // enters the record.
    for (const DelayedAction& d : Ovak::delayedSynchronizedActions)
        g.delayedActions.push_back(DelayedAction(d.action, d.steps));
}

void LoadDelayedActions(const GlobalState& g)
{
    std::vector<DelayedAction> actions;
    actions.reserve(g.delayedActions.size());
    for (const DelayedAction& d : g.delayedActions)
        actions.emplace_back(d.action, d.steps); // a new identity is given when the countdown next meets it
    // Replaces the whole list, so actions queued after the stored frame disappear and those that
    // have run since then are back with their stored steps.
    Ovak::delayedSynchronizedActions = std::move(actions);
}

void SaveSpawnedObjects(GlobalState& g, int64_t frame)
{
    g.instantiatedObjects = SharedList<InstantiatedGameObjectState>::Fresh();
    g.instantiatedObjects.reserve(Ovak::instantiatedObjects.size());
    for (const auto& record : Ovak::instantiatedObjects) {
        // Entries without a game object are left out, as TakeRecord also passes them over when
        // restoring.
        if (!record || !record->gameObject)
            continue;
        InstantiatedGameObjectState s;
        s.id = record->id;
        s.gameObject = record->gameObject;
        s.mrFusion = record->mrFusion;
        s.creationFrame = record->creationFrame;
        s.hasDestructionFrame = record->destructionFrame.has_value();
        // The 0 is only a filler. hasDestructionFrame tells an object without a destruction frame
        // from one that really ends at frame 0.
        s.destructionFrame = record->destructionFrame.value_or(0);
        Platform::Transform& t = record->gameObject->transform();
        // Scale is stored as the local value but position and rotation as world values;
        // LoadSpawnedObjects must write them back through the matching members and setters.
        s.transformState.localScale = t.localScale;
        s.transformState.position = t.position();
        s.transformState.rotation = t.rotation();
        s.transformState.active = record->gameObject->activeSelf();
        g.instantiatedObjects.push_back(std::move(s));
        // The object's own state is kept by its MrFusion under this frame number, not in the
        // record. Restoring must therefore ask for the same frame.
        if (record->mrFusion)
            record->mrFusion->SaveState(frame);
    }
}

// Takes the record of id `id` out of `records`, or null.
std::shared_ptr<InstantiatedGameObject> TakeRecord(std::vector<std::shared_ptr<InstantiatedGameObject>>& records,
                                                   const std::string& id)
{
    const auto found =
        std::find_if(records.begin(), records.end(), [&](const auto& r) { return r && r->gameObject && r->id == id; });
    if (found == records.end())
        return nullptr;
    // Copied before the erase, which drops the list's own reference and could otherwise free the
    // object.
    std::shared_ptr<InstantiatedGameObject> record = *found;
    records.erase(found);
    return record;
}

// The spawned-object list becomes the stored one, in its order: stored objects are taken from the list or from the
// retired ones, and every other object of the list (spawned after the stored frame) is retired.
void LoadSpawnedObjects(const GlobalState& g)
{
    // Entries are taken out of `live` as they are matched, so what remains after the loop did not
    // exist at the stored frame. With A and B stored, B and C in the list and A retired, the list
    // becomes A, B and C is retired.
    std::vector<std::shared_ptr<InstantiatedGameObject>> live = std::move(Ovak::instantiatedObjects);
    Ovak::instantiatedObjects.clear();
    for (const InstantiatedGameObjectState& s : g.instantiatedObjects) {
        if (!s.gameObject)
            continue;
        std::shared_ptr<InstantiatedGameObject> taken = TakeRecord(live, s.id);
        if (!taken)
            taken = TakeRecord(Ovak::retiredObjects, s.id);
        // An object found in neither list cannot be brought back and is left out of the restored
        // list.
        if (!taken)
            continue;
        // Appending while walking the stored list gives the stored order, whichever of the two
        // lists an object came from.
        Ovak::instantiatedObjects.push_back(taken);
        InstantiatedGameObject& record = *taken;
        record.creationFrame = s.creationFrame;
        record.destructionFrame = s.hasDestructionFrame ? std::optional<int64_t>(s.destructionFrame) : std::nullopt;
        Platform::Transform& t = record.gameObject->transform();
        t.localScale = s.transformState.localScale;
        t.SetPosition(s.transformState.position);
        t.SetRotation(s.transformState.rotation);
        record.gameObject->SetActive(s.transformState.active);
        // Reads the frame from the hub, so LoadGameState has to set Ovak::currentFrame before it
        // gets here.
        if (record.mrFusion)
            record.mrFusion->LoadState(Ovak::currentFrame);
    }
    // Objects spawned after the stored frame: retired (the match step would show none of frame 0 to 0).
    for (std::shared_ptr<InstantiatedGameObject>& record : live)
        if (record && record->gameObject)
            Ovak::RetireSpawnedObject(std::move(record));
}

template <class Record, class Live, class Copy>
void MatchFields(Record& g, Live& match, Copy copy)
{
    // Live is a template parameter so that one list serves both directions: saving passes a const
    // match, loading a mutable one.
    copy(g.matchState, match.matchState);
    copy(g.currentRound, match.currentRound);
    copy(g.lockInputs, match.lockInputs);
    copy(g.lockMovements, match.lockMovements);
    copy(g.finisherPlayed, match.finisherPlayed);
    copy(g.endRoundLockPreventionCounter, match.endRoundLockPreventionCounter);
    copy(g.loser, match.loser);
}

template <class Record, class Live, class Copy>
void FightCameraFields(Record& c, Live& fight, Copy copy)
{
    copy(c.cinematicFreeze, fight.cinematicFreeze);
    copy(c.currentLookAtPosition, fight.currentLookAtPosition);
    copy(c.freeCameraSpeed, fight.freeCameraSpeed);
    // The names differ on the two sides: the record's lastOwner holds the live script's
    // currentOwner.
    copy(c.lastOwner, fight.currentOwner);
    copy(c.killCamMove, fight.killCamMove);
    copy(c.movementSpeed, fight.movementSpeed);
    copy(c.rotationSpeed, fight.rotationSpeed);
    copy(c.defaultDistance, fight.defaultDistance);
    copy(c.standardGroundHeight, fight.standardGroundHeight);
    copy(c.targetPosition, fight.targetPosition);
    copy(c.targetRotation, fight.targetRotation);
    copy(c.targetFieldOfView, fight.targetFieldOfView);
}

void SaveCamera(CameraState& c)
{
    // Without a main camera these view fields keep their initial values, while the fight camera
    // below is still stored.
    if (Platform::Camera* camera = Platform::Camera::main()) {
        c.enabled = camera->enabled();
        c.fieldOfView = camera->fieldOfView;
        Platform::Transform& t = camera->transform();
        c.localPosition = t.localPosition;
        c.localRotation = t.localRotation;
        c.position = t.position();
        c.rotation = t.rotation();
    }
    const CameraScript* fight = Ovak::CameraScript.Get();
    // Stored even when the script is absent, because LoadCamera uses the flag to decide whether
    // the script must be added or destroyed.
    c.cameraScript = fight != nullptr;
    if (!fight)
        return;
    FightCameraFields(c, *fight, StateCopy::Save);
}

void LoadCamera(const CameraState& c)
{
    if (Platform::Camera* camera = Platform::Camera::main()) {
        camera->SetEnabled(c.enabled);
        camera->fieldOfView = c.fieldOfView;
        Platform::Transform& t = camera->transform();
        // The local values are exact; the world values they give are those that were stored.
        t.localPosition = c.localPosition;
        t.localRotation = c.localRotation;
    }
    // The stored frame had a fight camera but the hub has none now, so one is added to the game
    // engine object and then filled from the record below.
    if (c.cameraScript && !Ovak::CameraScript && Ovak::GameEngine)
        Ovak::CameraScript = &Ovak::GameEngine->AddComponent<CameraScript>();
    // Fetched only after the step above, so that it also finds a script that was just added.
    CameraScript* fight = Ovak::CameraScript.Get();
    if (!fight)
        return;
    // The opposite case: the script appeared after the stored frame. It is destroyed and the hub's
    // reference cleared, and no fields are copied into it.
    if (!c.cameraScript) {
        Platform::Destroy(fight);
        Ovak::CameraScript = nullptr;
        return;
    }
    FightCameraFields(c, *fight, StateCopy::Load);
}

BattleGUI* Overlay()
{
    // Gives null both when there is no battle GUI and when it is of another type, so saving and
    // loading the input icons is then skipped.
    return dynamic_cast<BattleGUI*>(Ovak::battleGUI.Get());
}

void SaveInputViewer(GUIState& gui)
{
    if (const BattleGUI* overlay = Overlay()) {
        gui.player1InputIcons = FluxStateTracker::CopyUIInputs(overlay->player1Inputs);
        gui.player2InputIcons = FluxStateTracker::CopyUIInputs(overlay->player2Inputs);
    }
}

std::vector<BattleGUI::InputIconGroup> RowsOf(const SharedList<InputIconGroupState>& stored)
{
    std::vector<BattleGUI::InputIconGroup> rows(stored.size());
    for (size_t r = 0; r < stored.size(); ++r) {
        rows[r].isActive = stored[r].isActive;
        // The braces fill the icon by position, so image, sprite and isActive must stay in the
        // order in which InputIcon declares them.
        for (const InputIconState& icon : stored[r].inputs)
            rows[r].inputs.push_back(BattleGUI::InputIcon{icon.image, icon.sprite, icon.isActive});
    }
    return rows;
}

void LoadInputViewer(const GUIState& gui)
{
    if (BattleGUI* overlay = Overlay()) {
        // The rows are handed over through RefreshInputs with the player's number instead of being
        // assigned to the overlay's lists directly.
        overlay->RefreshInputs(RowsOf(gui.player1InputIcons), 1);
        overlay->RefreshInputs(RowsOf(gui.player2InputIcons), 2);
    }
}

} // namespace

SharedList<InputIconGroupState> FluxStateTracker::CopyUIInputs(const std::vector<BattleGUI::InputIconGroup>& groups)
{
    // Rows, and the icons within each row, are created at full length because the loops below
    // write by index.
    SharedList<InputIconGroupState> rows = SharedList<InputIconGroupState>::Fresh(groups.size());
    for (size_t r = 0; r < groups.size(); ++r) {
        rows[r].inputs = SharedList<InputIconState>::Fresh(groups[r].inputs.size());
        for (size_t c = 0; c < groups[r].inputs.size(); ++c) {
            const BattleGUI::InputIcon& icon = groups[r].inputs[c];
            rows[r].inputs[c].image = icon.image;
            rows[r].inputs[c].sprite = icon.sprite;
            rows[r].inputs[c].isActive = icon.isActive;
        }
        rows[r].isActive = groups[r].isActive;
    }
    return rows;
}

FluxStates FluxStateTracker::SaveGameState(int64_t frame, bool saveTrackers)
{
    FluxStates state;
    // Kept in the state so that LoadGameState can put the hub back on this frame without being
    // told its number.
    state.NetworkFrame = frame;
    StaticFields(state.global, StateCopy::Save);
    SaveRandom(state.global.random);
    SaveDelayedActions(state.global);
    SaveSpawnedObjects(state.global, frame);
    if (const MatchManager* match = Ovak::MatchManager.Get())
        MatchFields(state.global, *match, StateCopy::Save);
    SaveCamera(state.camera);
    // A character is linked to its stored state only by its position in this list. Restoring pairs
    // the two by index again, so it relies on the hub giving the same order.
    const std::vector<ControlsScript*> controllers = Ovak::GetAllControlsScripts();
    state.allCharacterStates = SharedList<CharacterState>::Fresh(controllers.size());
    for (size_t i = 0; i < controllers.size(); ++i)
        SaveCharacterState(state.allCharacterStates[i], controllers[i]);
    SaveInputViewer(state.battleGUI);
    // When trackers are not wanted or the hub has no instance, state.tracker stays unset, and
    // LoadGameState tests for that.
    if (saveTrackers && Ovak::OvakInstance) {
        auto tracker = std::make_shared<OvakNetcode::Tracker>();
        OvakNetcode::RecordVar::SaveStateTrackers(Ovak::OvakInstance.Get(), *tracker, true);
        state.tracker = std::move(tracker);
    }
    return state;
}

FluxGameHistory& FluxStateTracker::LoadGameState(FluxGameHistory& history, int64_t frame)
{
    // The lookup comes before any live value is touched, so a frame the history does not hold
    // throws and leaves the running fight unchanged.
    const FluxStates* state = history.FindState(frame);
    if (!state)
        throw FPLibrary::ArgumentOutOfRangeError("frame",
                                                 fmt::format("The frame value should be between {0} and {1}.",
                                                             history.FirstStoredFrame, history.LastStoredFrame()));
    LoadGameState(*state);
    return history;
}

void FluxStateTracker::LoadGameState(const FluxStates& state)
{
    // Without a configuration the trackers are not restored.
    LoadGameState(state, Ovak::config && Ovak::config->networkOptions.ovakTrackers);
}

void FluxStateTracker::LoadGameState(const FluxStates& state, bool loadTrackers)
{
    // Has to come first: LoadSpawnedObjects passes this value to each object's MrFusion, and an
    // old value would load the objects' state of another frame.
    Ovak::currentFrame = state.NetworkFrame;
    StaticFields(state.global, StateCopy::Load);
    LoadRandom(state.global.random);
    LoadDelayedActions(state.global);
    LoadSpawnedObjects(state.global);
    if (MatchManager* match = Ovak::MatchManager.Get())
        MatchFields(state.global, *match, StateCopy::Load);
    LoadCamera(state.camera);
    const std::vector<ControlsScript*> controllers = Ovak::GetAllControlsScripts();
    // Stops at the shorter list: with three states stored and two characters live, the first two
    // are restored and the third state is unused.
    for (size_t i = 0; i < state.allCharacterStates.size() && i < controllers.size(); ++i)
        LoadCharacterState(state.allCharacterStates[i], controllers[i]);
    LoadInputViewer(state.battleGUI);
    // Trackers need the caller's consent, a state that was saved with them and a live instance to
    // write into; if one is missing, the rest of the restore still stands.
    if (loadTrackers && state.tracker && Ovak::OvakInstance)
        OvakNetcode::RecordVar::LoadStateTrackers(Ovak::OvakInstance.Get(), *state.tracker);
}

} // namespace Ovak3D
