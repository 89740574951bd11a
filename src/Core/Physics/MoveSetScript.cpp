/*
 * Loads a fighter's move sets, orders their moves for searching and decides which move a button
 * press starts. LoadMoveSets prepares the lists and ChangeMoveStances makes one of them current;
 * only then has GetMove anything to search. GetMove tries moves with a button sequence against the
 * press history, records the new press, and then tries moves without a sequence, with
 * TestMoveExecution applying inputs, meter, cooldown, limits, stance and links to each. The
 * history in lastButtonPresses and the time in lastTimePress are shared by these steps. A move
 * that passes is handed out as a copy.
 */
#include "Core/Physics/MoveSetScript.h"

#include <algorithm>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/PhysicsScript.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Core/Utils/OvakExtensions.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

namespace {

// Dereferences without a test, so the functions that use it may run only once Ovak::config is set.
const GlobalInfo& Config()
{
    return *Ovak::config;
}

size_t Count(const auto& list)
{
    return list.size();
}

bool Contains(const std::vector<ButtonPress>& roles, ButtonPress role)
{
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

bool IsDiagonal(ButtonPress role)
{
    return role == ButtonPress::DownBack || role == ButtonPress::DownForward || role == ButtonPress::UpForward ||
           role == ButtonPress::UpBack;
}

// Compares guids and not pointers, because a playing move is a copy made by InstantiateMove and
// has another address than its list entry.
bool SameMove(const std::shared_ptr<MoveInfo>& move, const std::string& uniqueId)
{
    return move && move->guid == uniqueId;
}

// Two or more execution buttons, none of them a direction of walking.
int32_t ButtonsOnlyKey(const MoveInfo& move)
{
    const auto& buttons = move.defaultInputs.buttonExecution;
    if (buttons.size() < 2)
        return 0;
    return Contains(buttons, ButtonPress::Back) || Contains(buttons, ButtonPress::Forward) ? 0 : 1;
}

} // namespace

// For use during play, when controlsScript is set. The set-up functions test the pointer
// themselves and work without it.
ControlsScript& MoveSetScript::Controls() const
{
    return *controlsScript;
}

ControlsScript* MoveSetScript::Opponent() const
{
    return controlsScript ? controlsScript->opControlsScript.Get() : nullptr;
}

// Time in seconds derived from the frame counter: frame 90 at 60 fps is 1.5. Being fixed point and
// free of any clock, it comes out the same whenever the same frame is played again.
Fix64 MoveSetScript::PresentTime() const
{
    return Fix64(static_cast<int32_t>(Ovak::currentFrame)) / Fix64(Ovak::fps());
}

// ---- set-up ----------------------------------------------------------------------------------------------------

void MoveSetScript::LoadMoveSets(const CharacterInfo& character)
{
    loadedMoveSets.clear();
    for (const MoveSetEntry& entry : character.moveSetReferences) {
        if (entry.storageType == MoveSetStorageType::FileReference) {
            if (entry.reference)
                loadedMoveSets.push_back(entry.reference);
            continue;
        }
        // A set that fails to load is logged and left out, and the remaining entries are still
        // tried. Any list index therefore need not match the index in moveSetReferences.
        try {
            loadedMoveSets.push_back(Platform::AssetDatabase::Main().Load<MoveSetInfo>(entry.resourcePath));
        } catch (const std::exception& error) {
            Log::Error("{}", error.what()); // the one line names the file and the field
        }
    }
    for (const std::shared_ptr<MoveSetInfo>& set : loadedMoveSets) {
        if (set->combatStance == CombatStances::Stance1)
            basicMoves = set->basicMoves;
        FillMoves(*set);
        if (character.useAnimationMaps && set->AM_File)
            for (const AnimationMaps& maps : set->AM_File->animationMaps)
                if (!FindAnimationMaps(maps.id))
                    dicAnimationMap.emplace_back(maps.id, maps.animationMaps);
    }
}

void MoveSetScript::FillMoves(MoveSetInfo& moveSetData)
{
    moveSetData.basicMoves.UpdateDictionary();
    // The dictionary's key is a pointer to member, so this reaches the slot inside this very set
    // and attaches the animation there. UpdateDictionary has to run first to fill the dictionary.
    for (const auto& [slot, reference] : moveSetData.basicMoves.basicMoveDictionary)
        SetBasicMoveAnimation(moveSetData.basicMoves.*slot, moveSetData.combatStance);
    std::vector<MovePtr>& list = moveSetData.attackMoves;
    // The list is sorted in place, and every battle sorts it again: starting each time from the file's order keeps
    // the search order of moves that tie the same in the first battle and in every later one.
    std::vector<MovePtr>& original = moveSetData.definitionOrder;
    // The size is compared first because this form of is_permutation expects a second range at
    // least as long as the first. If moves were added or removed, the current list becomes the new
    // starting order.
    if (original.size() == list.size() && std::is_permutation(list.begin(), list.end(), original.begin()))
        list = original;
    else
        original = list;
    for (const MovePtr& move : list) {
        if (!move)
            Log::Error("{}", std::string("You have empty entries in your move list (") +
                                 Reflect::EnumName(moveSetData.combatStance) +
                                 "). Check your special moves under Character Editor.");
        else
            AttachAnimation(move->animData, move->guid, move->_animationSpeed, move->wrapMode, move->animData.length);
    }
    const std::shared_ptr<CharacterInfo> info = controlsScript ? controlsScript->myInfo : nullptr;
    for (const MovePtr& move : list) {
        // Equal timings are reported as well: a charge of 0.3 against an execution timing of 0.3
        // triggers the warning. The move stays in the list.
        if (move && info && move->defaultInputs.chargeMove &&
            move->defaultInputs._chargeTiming <= info->_executionTiming)
            Log::Warning("{}", "Warning: " + move->guid + " (" + move->moveName +
                                   ") charge timing must be higher then the character's execution timing.");
    }
    for (const MovePtr& move : list)
        for (const MovePtr& other : list) {
            if (!move)
                continue;
            if (!other) {
                Log::Error("{}", "Error: You have an empty move field under " +
                                     (info ? info->characterName : std::string()) + "'s move set");
                continue;
            }
            // Each ordered pair is visited, so two moves with one name are reported twice, once
            // from each side. The guid test keeps a move from being matched with itself.
            if (move->guid != other->guid && move->moveName == other->moveName)
                Log::Warning("{}", "Warning: " + move->guid + " (" + move->moveName + ") has the same name as " +
                                       other->guid + " (" + other->moveName + ")");
        }
    // Seven stable sorts, each on one key, then a reversal: the longest sequence ends first. Empty entries sort
    // last and are skipped by every search.
    auto sortBy = [&list](auto key) {
        std::stable_sort(list.begin(), list.end(), [&key](const MovePtr& a, const MovePtr& b) {
            if (!a || !b)
                return !a && b; // empty entries first, so the reversal puts them last
            return key(*a) < key(*b);
        });
    };
    // The least important key goes first, since each later stable sort overrides the earlier ones
    // and leaves them to settle its ties. Sequence lengths 3, 0 and 2 end as 3, 2, 0 after the
    // reversal. GetMove returns the first match, so a demanding move has to stand before a simpler
    // one that the same press would also satisfy.
    sortBy([](const MoveInfo& m) { return Count(m.defaultInputs.buttonExecution); });
    sortBy([](const MoveInfo& m) { return static_cast<size_t>(ButtonsOnlyKey(m)); });
    sortBy([](const MoveInfo& m) { return Count(m.selfConditions.basicMoveLimitation); });
    sortBy([](const MoveInfo& m) { return Count(m.opponentConditions.basicMoveLimitation); });
    sortBy([](const MoveInfo& m) { return Count(m.opponentConditions.possibleMoveStates); });
    sortBy([](const MoveInfo& m) { return Count(m.previousMoves); });
    sortBy([](const MoveInfo& m) { return Count(m.defaultInputs.buttonSequence); });
    // The reversal also turns round full ties: two moves equal on every key are searched in the
    // opposite of their definition order.
    std::reverse(list.begin(), list.end());
}

void MoveSetScript::ChangeMoveStances(CombatStances newStance, bool forceChange)
{
    // A change to the stance already held is skipped, so the first activation needs forceChange if
    // the wanted stance equals the initial value.
    if (!forceChange && currentCombatStance == newStance)
        return;
    for (const std::shared_ptr<MoveSetInfo>& set : loadedMoveSets) {
        if (set->combatStance != newStance)
            continue;
        basicMoves = set->basicMoves;
        // The list is copied but its entries are shared pointers, so these are the same move
        // objects that FillMoves sorted and gave their animations.
        attackMoves = set->attackMoves;
        moves = attackMoves;
        currentCombatStance = newStance;
        const std::shared_ptr<CharacterInfo> info = controlsScript ? controlsScript->myInfo : nullptr;
        if (Ovak::IsConnected() && Config().networkOptions.allowRollBacks && set->AM_File && info &&
            !info->useAnimationMaps)
            Log::Warning("{}", "Rollbacks are enabled but the character " + info->characterName +
                                   " does not have animation maps enabled. This may cause synchronization issues.");
        // A set may bring its own physics; without the override flag the character's values are
        // applied again, which also undoes the override of the stance before.
        if (controlsScript && controlsScript->myPhysicsScript && info)
            controlsScript->myPhysicsScript->SetPhysicsData(set->physics.physicsOverride ? set->physics
                                                                                         : info->physics);
        return;
    }
    // Reached when no loaded set has the stance; the current moves and stance are left as they
    // were.
    Log::Error("{}", std::string("Stance Not Found: ") + Reflect::EnumName(newStance));
}

// ---- move lookup -----------------------------------------------------------------------------------------------

MoveSetScript::MovePtr MoveSetScript::GetMove(std::vector<ButtonPress> buttonPress, Fix64 charge,
                                              const MovePtr& currentMove, bool inputUp, bool forceExecution)
{
    if (buttonPress.empty())
        return nullptr;
    const std::shared_ptr<CharacterInfo> info = Controls().myInfo;
    const Fix64 timing = info ? info->_executionTiming : Fix64(0);
    // Sequence moves get the first try, and only while the last recorded press is recent: with a
    // timing of 0.3, a press 0.2 after it qualifies and one 0.4 after it does not.
    if (PresentTime() - lastTimePress <= timing) {
        for (const MovePtr& move : moves) {
            if (!move)
                continue;
            if (MovePtr found = TestMoveExecution(move, currentMove, buttonPress, inputUp, true, false))
                return found;
        }
    }
    // Recorded after the sequence pass, so that pass sees the presses leading up to this one and
    // not this one itself. If a sequence move was found above, its finishing press is not
    // recorded. A forced execution leaves no trace in the history.
    if (!forceExecution)
        RecordPress(buttonPress, charge, inputUp);
    for (const MovePtr& move : moves) {
        if (!move)
            continue; // an empty slot of the move list is reported at set-up and skipped here
        if (MovePtr found = TestMoveExecution(move, currentMove, buttonPress, inputUp, false, forceExecution))
            return found;
    }
    return nullptr;
}

void MoveSetScript::RecordPress(const std::vector<ButtonPress>& buttonPress, Fix64 charge, bool inputUp)
{
    const Fix64 now = PresentTime();
    // Plain presses within one frame join a single record, so Down and Forward arriving in
    // separate calls on frame 40 count as one step. Releases and charged presses get records of
    // their own. The test for an empty history must come before back().
    if (charge == 0 && !inputUp && !lastButtonPresses.empty() && lastButtonPresses.back().chargeTime == 0 &&
        lastTimePress == now) {
        auto& roles = lastButtonPresses.back().buttonPresses;
        roles.insert(roles.end(), buttonPress.begin(), buttonPress.end());
    } else {
        lastButtonPresses.emplace_back(buttonPress, charge);
        lastTimePress = now;
        TrimButtonHistory();
    }
    if (Controls().debugInfo.buttonSequence)
        LogButtonSequence();
}

// The longest stretch of presses that a sequence test walks back over: its sequence and its leniency.
size_t MoveSetScript::LongestSequenceWindow() const
{
    size_t longest = 0;
    const auto consider = [&](const MovePtr& move) {
        if (!move)
            return;
        for (const MoveInputs* inputs : {&move->defaultInputs, &move->altInputs}) {
            // A negative leniency counts as zero; cast directly to an unsigned type it would
            // become a huge window.
            const size_t leniency =
                inputs->allowInputLeniency ? static_cast<size_t>(std::max(inputs->leniencyBuffer, 0)) : 0;
            longest = std::max(longest, inputs->buttonSequence.size() + leniency);
        }
    };
    for (const MovePtr& move : moves)
        consider(move);
    // The sets of other stances count too, so that a change of stance finds enough history for the
    // longer sequences it may bring in.
    for (const std::shared_ptr<MoveSetInfo>& set : loadedMoveSets)
        if (set)
            for (const MovePtr& move : set->attackMoves)
                consider(move);
    return longest;
}

// A fighter who keeps pressing without a pause never has the sequence cleared, so the history is kept short
// without changing what any test finds: a sequence test walks back only until it has counted its window of
// records, and every plain press counts for every test, so the newest records that hold the longest window of
// plain presses are all it can reach. Of everything older only the charge test can see anything, and it asks
// only whether some record holds a role with at least a charge time, so the older records fold into one record
// per role with the longest charge seen. The folded records lie before the kept ones, where no walk reaches.
void MoveSetScript::TrimButtonHistory()
{
    constexpr size_t slack = 64; // trims run once per this many presses, not at each
    // Allows for the slack and one folded record for each role numbered up to Start, so the
    // records left by an earlier folding do not by themselves set off another trim.
    constexpr size_t least = slack + size_t(ButtonPress::Start) + 1;
    if (lastButtonPresses.size() <= least) // too short for any window: the move list need not be walked
        return;
    const size_t window = LongestSequenceWindow();
    if (lastButtonPresses.size() <= window + least)
        return;
    size_t plain = 0;
    size_t tail = lastButtonPresses.size();
    // Stops once window + 1 plain presses are kept: a window of 5 keeps the newest records down to
    // the sixth plain press. Charged records met on the way are kept but not counted.
    while (tail > 0 && plain <= window)
        if (lastButtonPresses[--tail].chargeTime == 0)
            ++plain;
    std::vector<ButtonSequenceRecord> folded;
    for (size_t i = 0; i < tail; ++i)
        for (const ButtonPress role : lastButtonPresses[i].buttonPresses) {
            // Reading the first role is valid because each folded record is created with exactly
            // one.
            const auto same = std::find_if(folded.begin(), folded.end(),
                                           [&](const ButtonSequenceRecord& r) { return r.buttonPresses[0] == role; });
            if (same == folded.end())
                folded.emplace_back(std::vector<ButtonPress>{role}, lastButtonPresses[i].chargeTime);
            else if (lastButtonPresses[i].chargeTime > same->chargeTime)
                same->chargeTime = lastButtonPresses[i].chargeTime;
        }
    // Older records go in front, which keeps the newest press at the back, where RecordPress looks
    // for a record to merge with.
    folded.insert(folded.end(), lastButtonPresses.begin() + std::ptrdiff_t(tail), lastButtonPresses.end());
    lastButtonPresses = std::move(folded);
}

void MoveSetScript::LogButtonSequence() const
{
    std::string line;
    for (const ButtonSequenceRecord& record : lastButtonPresses) {
        line += record.chargeTime > 0 ? " (up)" : " (down)";
        for (ButtonPress role : record.buttonPresses)
            line += std::string(" ") + Reflect::EnumName(role);
        line += " | ";
    }
    Log::Info("{}", line);
}

// Returns null at the first test that fails. On success the result is a fresh copy or the move
// already stored. The buttons may come back sorted, because CompareSequence orders them in place.
MoveSetScript::MovePtr MoveSetScript::TestMoveExecution(const MovePtr& move, const MovePtr& currentMove,
                                                        std::vector<ButtonPress>& buttonPress, bool inputUp,
                                                        bool fromSequence, bool forceExecution)
{
    // The inputs first: most moves are not the one pressed, and every other test here only reads.
    if (!CompareSequence(move->defaultInputs, buttonPress, inputUp, fromSequence, true) &&
        !CompareSequence(move->altInputs, buttonPress, inputUp, fromSequence, false))
        return nullptr;
    ControlsScript& self = Controls();
    ControlsScript* opponent = Opponent();
    if (!CheckMeterRequirements(move->selfConditions.meterRequirements, self) ||
        (opponent && !CheckMeterRequirements(move->opponentConditions.meterRequirements, *opponent)))
        return nullptr;
    // A move that names predecessors cannot start from idle: there has to be a current move and
    // its guid must be among them.
    if (!move->previousMoves.empty() && (!currentMove || !searchMove(currentMove->guid, move->previousMoves)))
        return nullptr;
    if (self.isAirRecovering && self.airRecoveryType == AirRecoveryType::CantMove)
        return nullptr;
    if (move->cooldown) {
        const int64_t* last = LastPlayed(move->guid);
        // The last frame of the cooldown is still blocked: played on frame 100 with 30 cooldown
        // frames, the move is refused up to 130 and allowed from 131. A move with no record has no
        // cooldown to wait for.
        if (last && Ovak::currentFrame - *last <= move->cooldownFrames)
            return nullptr;
    }
    if (!PassesProjectileLimit(*move) || !PassesAssistLimit(*move))
        return nullptr;
    // A cancelable link flagged to ignore player conditions waives the stance and basic-move
    // tests. Meter, cooldown and the projectile and assist limits were tested above and still
    // hold.
    if (!(currentMove && SearchMove(move->guid, currentMove->frameLinks, true))) {
        if (!ValidateMoveStances(move->selfConditions, self, false) ||
            (opponent && !ValidateMoveStances(move->opponentConditions, *opponent, false)) ||
            !ValidadeBasicMove(move->selfConditions, self) ||
            (opponent && !ValidadeBasicMove(move->opponentConditions, *opponent)))
            return nullptr;
    }
    // A move already waiting is returned as the same object, so repeated presses do not replace it
    // with a new copy. This also skips the buffer and air-move tests below.
    if (self.storedMove && self.storedMove->guid == move->guid)
        return self.storedMove;
    if (self.debugInfo.buttonSequence) {
        std::string line = move->moveName + ": Button Execution: ";
        for (ButtonPress role : buttonPress)
            line += std::string(" ") + Reflect::EnumName(role);
        Log::Info("{}", line);
    }
    // While another move plays, a new one needs a link whose frames or buffer are open now, unless
    // the buffer type is AnyMove or the execution is forced.
    if (currentMove && !forceExecution && Config().executionBufferType != ExecutionBufferType::AnyMove &&
        !SearchMoveBuffer(move->guid, currentMove->frameLinks, currentMove->currentFrame))
        return nullptr;
    const PossibleStates state = self.currentState;
    const bool airborne = state == PossibleStates::NeutralJump || state == PossibleStates::ForwardJump ||
                          state == PossibleStates::BackJump;
    // With possibleAirMoves at 2, a move is still allowed when totalAirMoves is 1 and refused once
    // it is 2. The count is only read here.
    if (airborne && self.myInfo && totalAirMoves >= self.myInfo->possibleAirMoves)
        return nullptr;
    return InstantiateMove(move);
}

bool MoveSetScript::PassesProjectileLimit(const MoveInfo& move) const
{
    const ControlsScript& self = Controls();
    if (move.projectiles.empty() || self.projectiles.empty())
        return true;
    int32_t count = 0;
    for (const auto& live : self.projectiles) {
        if (!live || !live->IsActive() || !live->data || !live->data->limitMultiCasting || !live->enabled() ||
            !live->onView)
            continue;
        // Counts live projectiles that are active, enabled, on view and themselves limited. For a
        // projectile without limitOnlyThis and a limit of 2, one live shot lets the move pass and
        // a second one blocks it.
        count += 1;
        for (const Projectile& projectile : move.projectiles) {
            if (!projectile.limitMultiCasting)
                continue;
            if (!projectile.limitOnlyThis && count >= projectile.onScreenLimit)
                return false;
            if (projectile.limitOnlyThis && live->data->uniqueId == move.guid && count >= projectile.onScreenLimit)
                return false;
        }
    }
    return true;
}

bool MoveSetScript::PassesAssistLimit(const MoveInfo& move) const
{
    // Assists are matched by character name, so an active assist blocks any move that would call
    // the same character, whichever move called it first.
    for (const CharacterAssist& assist : move.characterAssist)
        for (const auto& active : Controls().assists)
            if (active && active->GetActive() && assist.characterInfo && active->myInfo &&
                active->myInfo->characterName == assist.characterInfo->characterName)
                return false;
    return true;
}

bool MoveSetScript::CompareSequence(MoveInputs& moveInputs, std::vector<ButtonPress>& buttonPress, bool inputUp,
                                    bool fromSequence, bool allowEmptyExecution) const
{
    // Alternative inputs without buttons mean that there is no alternative, so they are refused
    // here. The default inputs skip this test, but GetMove turns away empty presses, so from there
    // a move without buttons fails the comparison below.
    if (!allowEmptyExecution && moveInputs.buttonExecution.empty())
        return false;
    // Both lists are sorted so that the comparison ignores the order of pressing. The sorting is
    // done in place, in the move's own inputs too, which is why they are not const; later calls
    // then find them sorted.
    if (!std::is_sorted(buttonPress.begin(), buttonPress.end()))
        std::sort(buttonPress.begin(), buttonPress.end());
    if (!std::is_sorted(moveInputs.buttonExecution.begin(), moveInputs.buttonExecution.end()))
        std::sort(moveInputs.buttonExecution.begin(), moveInputs.buttonExecution.end());
    // The buttons and the edge first: they are cheap, and they turn away nearly every move of the list. Every test
    // here only reads, so their order changes no answer.
    if (inputUp ? !moveInputs.onReleaseExecution : !moveInputs.onPressExecution)
        return false;
    // The match is exact: a move on Button1 alone does not answer to Button1 and Button2 together,
    // nor the other way round.
    if (buttonPress != moveInputs.buttonExecution)
        return false;
    const std::vector<ButtonPress>& sequence = moveInputs.buttonSequence;
    if (fromSequence) {
        if (sequence.empty())
            return false;
        // The records that take part: plain presses, and with negative edge the releases of the first input.
        const auto takesPart = [&](const ButtonSequenceRecord& record) {
            return record.chargeTime == 0 ||
                   (moveInputs.allowNegativeEdge && Contains(record.buttonPresses, sequence[0]));
        };
        // With axis precision a record holding a diagonal no longer counts as any straight direction.
        const auto holds = [&](const ButtonSequenceRecord& record, ButtonPress role) {
            if (!Contains(record.buttonPresses, role))
                return false;
            const bool straight = role == ButtonPress::Forward || role == ButtonPress::Back ||
                                  role == ButtonPress::Up || role == ButtonPress::Down;
            return !(moveInputs.forceAxisPrecision && straight &&
                     std::any_of(record.buttonPresses.begin(), record.buttonPresses.end(), IsDiagonal));
        };
        // Only the last records can match: the sequence's length, and the leniency before it. The history is
        // walked back to the first of them, so a long run of presses costs no more than a short one.
        const size_t leniency =
            moveInputs.allowInputLeniency ? static_cast<size_t>(std::max(moveInputs.leniencyBuffer, 0)) : 0;
        // A sequence of 3 with a leniency of 2 looks at the last 5 records that take part. Without
        // leniency the window equals the sequence, so each of those records has to match its step.
        const size_t window = sequence.size() + leniency;
        size_t taking = 0;
        auto start = lastButtonPresses.end();
        while (start != lastButtonPresses.begin() && taking < window) {
            --start;
            if (takesPart(*start))
                ++taking;
        }
        if (taking < sequence.size())
            return false;
        size_t next = 0;
        // Matches the steps in order and passes over records that do not fit. For Down, Forward
        // with a leniency of 1, the records Down, Back, Forward match. One record fulfils at most
        // one step, even if it holds several roles.
        for (auto record = start; record != lastButtonPresses.end() && next < sequence.size(); ++record)
            if (takesPart(*record) && holds(*record, sequence[next]))
                ++next;
        if (next < sequence.size())
            return false;
        // A charge may lie anywhere in the history, so it is looked for only once the sequence itself matched.
        if (moveInputs.chargeMove) {
            // Scans the whole history, including the folded records of TrimButtonHistory, which
            // keep the longest charge of each role for this test. A charge equal to the timing is
            // enough.
            const bool charged = std::any_of(lastButtonPresses.begin(), lastButtonPresses.end(), [&](const auto& r) {
                return Contains(r.buttonPresses, sequence[0]) && r.chargeTime >= moveInputs._chargeTiming;
            });
            if (!charged)
                return false;
        }
    } else if (!sequence.empty()) {
        // On the pass without sequences, a move that has one is refused; otherwise its last button
        // alone would start it.
        return false;
    }
    return true;
}

bool MoveSetScript::LinkLists(const FrameLink& link, const std::string& uniqueId) const
{
    if (link.useCharacterMoves) {
        // One arm of the conditional is a temporary, so the result is a temporary string as well;
        // binding it to a const reference keeps it alive to the end of the block.
        const std::string& name = Controls().myInfo ? Controls().myInfo->characterName : std::string();
        return std::any_of(
            link.characterSpecificMoves.begin(), link.characterSpecificMoves.end(),
            [&](const CharacterSpecificMoves& m) { return m.characterName == name && SameMove(m.move, uniqueId); });
    }
    return searchMove(uniqueId, link.linkableMoves);
}

bool MoveSetScript::SearchMoveBuffer(const std::string& uniqueId, const std::vector<FrameLink>& frameLinks,
                                     int32_t currentFrame) const
{
    for (const FrameLink& link : frameLinks) {
        const bool open = link.activeFramesBegins <= currentFrame && currentFrame <= link.activeFramesEnds;
        // The buffer opens the link early but does not extend its end: active frames 10 to 15 with
        // a buffer time of 4 accept frames 6 to 15. Unlike SearchMove, this works from the frame
        // number and does not look at cancelable.
        const bool buffered = link.allowBuffer &&
                              link.activeFramesBegins - Config().executionBufferTime <= currentFrame &&
                              currentFrame <= link.activeFramesEnds;
        if ((open || buffered) && LinkLists(link, uniqueId))
            return true;
    }
    return false;
}

bool MoveSetScript::SearchMove(const std::string& uniqueId, const std::vector<FrameLink>& frameLinks,
                               bool ignoreConditions) const
{
    // With ignoreConditions set, only links that waive the player conditions count; without it,
    // any cancelable link to the move will do.
    for (const FrameLink& link : frameLinks)
        if (link.cancelable && (!ignoreConditions || link.ignorePlayerConditions) && LinkLists(link, uniqueId))
            return true;
    return false;
}

// Differs from SearchMove only in its first letter: this one searches a plain list by guid,
// without any link rules. Empty entries do not match.
bool MoveSetScript::searchMove(const std::string& uniqueId, const std::vector<MovePtr>& moveList)
{
    return std::any_of(moveList.begin(), moveList.end(), [&](const MovePtr& m) { return SameMove(m, uniqueId); });
}

std::vector<MoveSetScript::MovePtr> MoveSetScript::LinkCandidates(const FrameLink& link) const
{
    // A link set to character moves but holding none falls back to its general list. The result
    // may contain empty entries, which CheckMoveLinkRequirements turns away.
    if (!link.useCharacterMoves || link.characterSpecificMoves.empty())
        return link.linkableMoves;
    std::vector<MovePtr> list;
    const std::string& name = Controls().myInfo ? Controls().myInfo->characterName : std::string();
    for (const CharacterSpecificMoves& entry : link.characterSpecificMoves)
        if (entry.characterName == name)
            list.push_back(entry.move);
    return list;
}

void MoveSetScript::GetNextMove(const MovePtr& currentMove, MovePtr& storedMove)
{
    if (!currentMove)
        return;
    for (const FrameLink& link : currentMove->frameLinks) {
        if (!link.cancelable)
            continue;
        for (const MovePtr& candidate : LinkCandidates(link))
            if (CheckMoveLinkRequirements(candidate, link))
                storedMove = InstantiateMove(candidate);
    }
}

// Decides whether a link may follow by itself, without a new press. Gauge is tested unless the
// link ignores it; stance and distance are not looked at here.
bool MoveSetScript::CheckMoveLinkRequirements(const MovePtr& move, const FrameLink& frameLink) const
{
    if (!move)
        return false;
    if (!frameLink.ignoreGauge) {
        ControlsScript* opponent = Opponent();
        if (!CheckMeterRequirements(move->selfConditions.meterRequirements, Controls()) ||
            (opponent && !CheckMeterRequirements(move->opponentConditions.meterRequirements, *opponent)))
            return false;
    }
    const MoveInputs& inputs = move->defaultInputs;
    if (inputs.buttonExecution.empty() || frameLink.ignoreInputs)
        return true;
    // With inputs in force, only a move executed on release can follow, and only if its first
    // button is not held at this moment. This lets a button released earlier still count when the
    // link opens.
    return inputs.onReleaseExecution && !inputs.requireButtonPress &&
           Controls().inputHeldDown[inputs.buttonExecution[0]] == 0;
}

bool MoveSetScript::StatePasses(const PlayerStateCondition& state, const ControlsScript& c,
                                bool bypassCrouchStance) const
{
    // With the bypass, a standing fighter passes this line whatever state the condition names; the
    // tests below still apply.
    if (!(state.possibleState == c.currentState || (bypassCrouchStance && c.currentState == PossibleStates::Stand)))
        return false;
    // The limits are whole percentages and the distance is a fraction, so a range of 0 to 50
    // accepts 0 up to and including 0.5.
    if (c.normalizedDistance < Fix64(state.proximityRangeBegins) / Fix64(100) ||
        c.normalizedDistance > Fix64(state.proximityRangeEnds) / Fix64(100))
        return false;
    const bool jumping = c.currentState == PossibleStates::NeutralJump ||
                         c.currentState == PossibleStates::ForwardJump || c.currentState == PossibleStates::BackJump;
    // The jump arc matters only in the air and the substate only on the ground while standing; in
    // other states neither is tested.
    if (jumping) {
        if (c.normalizedJumpArc < Fix64(state.jumpArcBegins) / Fix64(100) ||
            c.normalizedJumpArc > Fix64(state.jumpArcEnds) / Fix64(100))
            return false;
    } else if (c.currentState == PossibleStates::Stand) {
        if ((c.currentSubState == SubStates::Resting && !state.standBy) ||
            (c.currentSubState == SubStates::MovingBack && !state.movingBack) ||
            (c.currentSubState == SubStates::MovingForward && !state.movingForward))
            return false;
    }
    if (c.dizzyTime > 0 && !state.dizzy)
        return false;
    // A condition for a downed fighter ends here, so the block and stun flags below have no effect
    // on it, though dizziness has already been tested.
    if (state.possibleState == PossibleStates::Down)
        return true;
    const bool blocking = c.isBlocking, blockStunned = c.blockStunned;
    const bool stunned = c.currentSubState == SubStates::Stunned;
    // The flags permit and do not demand: a stunned fighter needs the stunned flag, but a
    // condition with the flag also accepts one who is not stunned.
    if (!(state.blockStunned || !blockStunned) || !(state.stunned || !stunned))
        return false;
    // When moves may not cancel a block, a blocking fighter needs the blocking flag, or the
    // blockStunned flag while actually in block stun.
    if (!Config().blockOptions.allowMoveCancel &&
        !(state.blocking || !blocking || (state.blockStunned && blockStunned)))
        return false;
    return true;
}

bool MoveSetScript::ValidateMoveStances(const PlayerConditions& conditions, const ControlsScript& cScript,
                                        bool bypassCrouchStance) const
{
    // An empty list sets no limit; otherwise one fitting condition is enough. Meter requirements
    // work the other way, since there every entry must hold.
    if (conditions.possibleMoveStates.empty())
        return true;
    return std::any_of(conditions.possibleMoveStates.begin(), conditions.possibleMoveStates.end(),
                       [&](const PlayerStateCondition& s) { return StatePasses(s, cScript, bypassCrouchStance); });
}

bool MoveSetScript::ValidadeBasicMove(const PlayerConditions& conditions, const ControlsScript& cScript) const
{
    const auto& list = conditions.basicMoveLimitation;
    return list.empty() || std::find(list.begin(), list.end(), cScript.currentBasicMoveReference) != list.end();
}

bool MoveSetScript::CheckMeterRequirements(const std::vector<PlayerMeterCondition>& meterRequirements,
                                           const ControlsScript& target) const
{
    for (const PlayerMeterCondition& condition : meterRequirements) {
        Fix64 value;
        Fix64 required = condition.valueRequired;
        const ControlsScript* opponent = target.opControlsScript.Get();
        switch (condition.targetValueType) {
        case TargetPlayerMeterCondition::ComboDamage:
            // Combo figures are read from the target's opponent, not from the target, and count as
            // 0 when there is none.
            value = opponent ? opponent->comboDamage : Fix64(0);
            break;
        case TargetPlayerMeterCondition::ComboHits:
            value = Fix64(opponent ? opponent->comboHits : 0);
            break;
        case TargetPlayerMeterCondition::LifePoints:
            value = target.GetLifePoints();
            // Percentages are compared as fractions: 300 of 1000 life points gives 0.3, and a
            // required 30 becomes 0.3 too. Without character info both sides remain plain points.
            if (condition.deltaValueType == DeltaValueType::Percentage && target.myInfo) {
                value = value / Fix64(target.myInfo->lifePoints);
                required = required / Fix64(100);
            }
            break;
        case TargetPlayerMeterCondition::GaugePoints:
            value = target.GetGaugeValue(condition.targetGauge);
            if (condition.deltaValueType == DeltaValueType::Percentage) {
                value = value / target.GetGaugeValue(condition.targetGauge, true);
                required = required / Fix64(100);
            }
            break;
        }
        if (!OvakExtensions::ValidateCondition(value, required, condition.requirementCondition))
            return false;
    }
    return true;
}

// Asks whether a move could start now without looking at any input or at the history. It tests
// membership in the current stance's attackMoves, conditions and links, but not cooldown or
// projectile and assist limits, which TestMoveExecution covers.
bool MoveSetScript::ValidateMoveExecution(const MovePtr& move) const
{
    if (!move || !searchMove(move->guid, attackMoves))
        return false;
    const ControlsScript& self = Controls();
    const ControlsScript* opponent = Opponent();
    // Only the fighter's own stance test gets the bypass for standing; the opponent has to meet
    // the named state.
    if (!ValidateMoveStances(move->selfConditions, self, true) ||
        (opponent && !ValidateMoveStances(move->opponentConditions, *opponent, false)) ||
        !ValidadeBasicMove(move->selfConditions, self) ||
        (opponent && !ValidadeBasicMove(move->opponentConditions, *opponent)) ||
        !CheckMeterRequirements(move->selfConditions.meterRequirements, self) ||
        (opponent && !CheckMeterRequirements(move->opponentConditions.meterRequirements, *opponent)))
        return false;
    const MovePtr& current = self.currentMove;
    if (!move->previousMoves.empty() && !(current && searchMove(current->guid, move->previousMoves)))
        return false;
    // From idle no link is needed, but a move in progress must have a cancelable link to the new
    // one.
    if (current)
        return !current->frameLinks.empty() && SearchMove(move->guid, current->frameLinks, false);
    return true;
}

// Tells whether a move just begun may give way to one with more buttons, as when Button2 arrives a
// few frames after Button1. The new move must contain every button of the old one plus at least
// one more, and a sequence no shorter. Moves started on release or as follow-ups do not give way.
bool MoveSetScript::CanPlink(const MovePtr& currentMove, const MovePtr& tempMove) const
{
    if (!currentMove || !tempMove || currentMove->currentFrame > Config().plinkingDelay)
        return false;
    const MoveInputs& now = currentMove->defaultInputs;
    const MoveInputs& next = tempMove->defaultInputs;
    if (now.buttonExecution.empty() || now.onReleaseExecution || !currentMove->previousMoves.empty() ||
        next.buttonSequence.size() < now.buttonSequence.size() ||
        next.buttonExecution.size() <= now.buttonExecution.size())
        return false;
    return std::all_of(now.buttonExecution.begin(), now.buttonExecution.end(),
                       [&](ButtonPress b) { return Contains(next.buttonExecution, b); });
}

namespace {
// Button1 .. Button12 as 0 .. 11, else -1.
int32_t ButtonNumber(ButtonPress button)
{
    // Relies on the twelve buttons having consecutive values: Button3 gives 2, and a direction
    // falls outside the range.
    const auto n = static_cast<int32_t>(button) - static_cast<int32_t>(ButtonPress::Button1);
    return n >= 0 && n < 12 ? n : -1;
}
} // namespace

bool MoveSetScript::CompareBlockButtons(ButtonPress button) const
{
    const int32_t n = ButtonNumber(button);
    // The block types must follow the order of the buttons: Button3 gives 2 and so matches the
    // type two places after HoldButton1. The test of n keeps a role that is no button from
    // matching the type just before it.
    return n >= 0 &&
           static_cast<int32_t>(Config().blockOptions.blockType) == static_cast<int32_t>(BlockType::HoldButton1) + n;
}

bool MoveSetScript::CompareParryButtons(ButtonPress button) const
{
    const int32_t n = ButtonNumber(button);
    // Same mapping for parries, so TapButton1 and its successors have to stay in button order as
    // well.
    return n >= 0 &&
           static_cast<int32_t>(Config().blockOptions.parryType) == static_cast<int32_t>(ParryType::TapButton1) + n;
}

void MoveSetScript::ClearLastButtonSequence()
{
    lastButtonPresses.clear();
    // Early in a match the time test in GetMove can still pass with 0 here, but the empty history
    // then fails every sequence.
    lastTimePress = 0;
}

MoveSetScript::MovePtr MoveSetScript::InstantiateMove(const MovePtr& move)
{
    // Copies the move so that changes to the playing one, such as its current frame, stay out of
    // the list entry. The guid is copied too, which keeps lookups working, and moves held by
    // shared pointer are shared and not duplicated.
    return move ? std::make_shared<MoveInfo>(*move) : nullptr;
}

// Returns a pointer into dicAnimationMap, or null for an unknown name. It should not be kept
// across LoadMoveSets, which may add entries.
const std::vector<AnimationMap>* MoveSetScript::FindAnimationMaps(const std::string& animationName) const
{
    for (const auto& [name, maps] : dicAnimationMap)
        if (name == animationName)
            return &maps;
    return nullptr;
}

const int64_t* MoveSetScript::LastPlayed(const std::string& uniqueId) const
{
    for (const auto& [id, frame] : lastMovesPlayed)
        if (id == uniqueId)
            return &frame;
    return nullptr;
}

// Keeps one entry per move by overwriting the frame, so the list grows with the number of
// different moves and not with the number of times they are played.
void MoveSetScript::RecordPlayed(const std::string& uniqueId, int64_t frame)
{
    for (auto& [id, last] : lastMovesPlayed)
        if (id == uniqueId) {
            last = frame;
            return;
        }
    lastMovesPlayed.emplace_back(uniqueId, frame);
}

} // namespace Ovak3D
