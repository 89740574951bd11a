#pragma once
// The tuning records of a rule-based instruction set: how it decides (timings, aggressiveness, rule compliance,
// which move filters it applies) and the break points of its fuzzy sets.
#include <cstdint>

#include "Core/AI/Fuzzy/Runtime/AIRule.h"

namespace Ovak3D {

VELLMOR_ENUM(AIAttackDesirabilityCalculation, int32_t, Average, ClampedSum, Max, Min)

struct AIReactionParameters
{
    bool attackWhenEnemyIsDown = false;
    bool attackWhenEnemyIsBlocking = true;
    bool stopBlockingWhenEnemyIsStunned = true;
    bool inputWhenDown = false;
    bool inputWhenBlocking = true;
    bool inputWhenStunned = true;
    bool enableAttackTypeFilter = true;
    bool enableGaugeFilter = true;
    bool enableDistanceFilter = true;
    bool enableDamageFilter = true;
    bool enableHitConfirmTypeFilter = true;
    bool enableAttackSpeedFilter = false;
    bool enableHitTypeFilter = true;

    static void Describe(Reflect::Fields<AIReactionParameters>& f);
};

struct AIAdvancedOptions
{
    float timeBetweenDecisions = 0;     // seconds of real time
    float timeBetweenActions = 0.05f;   // seconds of empty frames after an attack's inputs
    float aggressiveness = 0.5f;        // attacks weigh a, movements 1 − a
    float ruleCompliance = 0.9f;        // chance of keeping only the best candidates
    float comboEfficiency = 1.0f;       // aggressiveness (halved) while the adversary is stunned during a move
    float movementDuration = 0.1f;      // seconds a basic movement is held
    int32_t buttonSequenceInterval = 1; // empty frames between the buttons of a sequence
    AIAttackDesirabilityCalculation attackDesirabilityCalculation = AIAttackDesirabilityCalculation::Max;
    AIDesirability defaultDesirability = AIDesirability::TheWorstOption; // of outputs no rule concludes on
    bool playRandomMoves = false;
    AIReactionParameters reactionParameters;

    static void Describe(Reflect::Fields<AIAdvancedOptions>& f);
};

// Fractions of the adversary's life points.
struct DamageDefinitions
{
    float veryWeak = 0.05f, weak = 0.1f, medium = 0.15f, strong = 0.2f, veryStrong = 0.25f;
    static void Describe(Reflect::Fields<DamageDefinitions>& f);
};

// Normalised distances.
struct DistanceDefinitions
{
    float veryClose = 0.05f, close = 0.25f, mid = 0.5f, far = 0.75f, veryFar = 0.95f;
    static void Describe(Reflect::Fields<DistanceDefinitions>& f);
};

struct DesirabilityDefinitions
{
    float theWorstOption = 0, veryUndesirable = 0.15f, undesirable = 0.3f, notBad = 0.45f, desirable = 0.6f,
          veryDesirable = 0.8f, theBestOption = 1.0f;
    static void Describe(Reflect::Fields<DesirabilityDefinitions>& f);
};

// Fractions of life.
struct HealthDefinitions
{
    float healthy = 1.0f, scratched = 0.9f, lightlyWounded = 0.8f, moderatelyWounded = 0.6f, seriouslyWounded = 0.4f,
          criticallyWounded = 0.2f, almostDead = 0.1f, dead = 0;
    static void Describe(Reflect::Fields<HealthDefinitions>& f);
};

// Units per second.
struct SpeedDefinitions
{
    float verySlow = 0.5f, slow = 1.0f, normal = 3.0f, fast = 5.0f, veryFast = 7.0f;
    static void Describe(Reflect::Fields<SpeedDefinitions>& f);
};

struct AIDefinitions
{
    DamageDefinitions damage;
    DistanceDefinitions distance;
    DesirabilityDefinitions desirability;
    HealthDefinitions health;
    SpeedDefinitions speed;

    static void Describe(Reflect::Fields<AIDefinitions>& f);
};

} // namespace Ovak3D
