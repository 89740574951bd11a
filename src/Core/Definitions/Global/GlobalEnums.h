/*
 * Gives the configuration records one shared set of int32_t choices, such as the input source, AI
 * level, network behaviour and fight rules. Enumerators without a number count up from 0 in the
 * order written, so position decides the stored integer. A new name therefore belongs at the end
 * of its list: put in the middle, it would shift every later value and change the meaning of data
 * already stored. PlayerController is the one list with explicit numbers, starting at 1, so a
 * zeroed value matches neither player.
 */
#pragma once
// The enumerations of the global configuration and its option records. Data files name their members; the
// numbers are the stored integers and never change.
#include <cstdint>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Move/MoveEnums.h"
#include "Core/Manager/GameMode.h"
#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

// Equal names in two lists need not share a number: RandomAI is 3 in CharacterInputSource but 0 in
// AIEngine, so convert between them by name and not by cast. Some lists also follow a pattern.
// BlockType and ParryType each have three entries before their first button, so button n is stored
// as n + 2, and button 12 as 14. NetworkInputMessageFrequency is one less than its interval in
// frames: Every3Frames is 2. TextAnchor runs row by row, so LowerCenter is 2 * 3 + 1 = 7.
VELLMOR_ENUM(ExecutionBufferType, int32_t, OnlyMoveLinks, AnyMove, NoBuffer)
VELLMOR_ENUM(MatchType, int32_t, Singles)
VELLMOR_ENUM(DeploymentType, int32_t, FullInterface, VersusMode, TrainingMode, ChallengeMode)
VELLMOR_ENUM(CharacterInputSource, int32_t, Player, Dummy, SimpleAI, RandomAI, FuzzyAI)
VELLMOR_ENUM(InputManagerType, int32_t, LegacyInputManager, cInput, TouchKit, Rewired, NativeTouchControls)
VELLMOR_ENUM(TeamType, int32_t, Tag, AllActive)
VELLMOR_ENUM(PlayerController, int32_t, Player1 = 1, Player2 = 2)
VELLMOR_ENUM(AIDifficultyLevel, int32_t, VeryEasy, Easy, Normal, Hard, VeryHard, Impossible)
VELLMOR_ENUM(AIBehavior, int32_t, Any, VeryDefensive, Defensive, Balanced, Aggressive, VeryAggressive)
VELLMOR_ENUM(AIEngine, int32_t, RandomAI, FuzzyAI)
VELLMOR_ENUM(FightsGroupMode, int32_t, FightAgainstSeveralOpponentsInTheGroupInRandomOrder,
             FightAgainstAllOpponentsInTheGroupInRandomOrder, FightAgainstAllOpponentsInTheGroupInTheDefinedOrder)
VELLMOR_ENUM(EndChallengeInstructions, int32_t, DisplayMenu, MoveToNextChallenge, MoveToPreviousChallenge,
             MoveToSpecificChallenge, RepeatChallenge, StartCustomScreen)

VELLMOR_ENUM(NetworkService, int32_t, Disabled, Photon)
VELLMOR_ENUM(PhotonHostingService, int32_t, PhotonServer, PhotonCloud)
VELLMOR_ENUM(NetworkRollbackBalancing, int32_t, Disabled, Conservative, Aggressive)
VELLMOR_ENUM(NetworkFrameDelay, int32_t, Disabled, Fixed, Auto)
VELLMOR_ENUM(NetworkMessageSize, int32_t, Size8Bits, Size16Bits, Size32Bits)
VELLMOR_ENUM(NetworkInputMessageFrequency, int32_t, EveryFrame, Every2Frames, Every3Frames, Every4Frames, Every5Frames)
VELLMOR_ENUM(NetworkSynchronizationAction, int32_t, Disconnect, PlaybackTool, Disabled)
VELLMOR_ENUM(LobbyMatchCreationSystem, int32_t, ManualRoomCreation, MatchMaking)

// Where a debug text sits in its box.
VELLMOR_ENUM(TextAnchor, int32_t, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight)

// Fight tuning.
VELLMOR_ENUM(VerticalPriority, int32_t, Disabled, AverageDistance, HighestCharacter)
VELLMOR_ENUM(MotionSensor, int32_t, None, Accelerometer, Gyroscope)
VELLMOR_ENUM(LockOnType, int32_t, AlwaysLockedOn, LockOnButton, Disabled)
VELLMOR_ENUM(ComboDisplayMode, int32_t, ShowDuringComboExecution, ShowAfterComboExecution)
VELLMOR_ENUM(AirJuggleDeteriorationType, int32_t, ComboHits, AirHits)
VELLMOR_ENUM(BlockType, int32_t, None, HoldBack, AutoBlock, HoldButton1, HoldButton2, HoldButton3, HoldButton4,
             HoldButton5, HoldButton6, HoldButton7, HoldButton8, HoldButton9, HoldButton10, HoldButton11, HoldButton12)
VELLMOR_ENUM(ParryType, int32_t, None, TapBack, TapForward, TapButton1, TapButton2, TapButton3, TapButton4, TapButton5,
             TapButton6, TapButton7, TapButton8, TapButton9, TapButton10, TapButton11, TapButton12)
VELLMOR_ENUM(ParryStunType, int32_t, Fixed, BlockStunPercentage)

} // namespace Ovak3D
