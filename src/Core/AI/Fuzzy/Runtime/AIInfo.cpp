/*
 * Builds the inference system the rule-based opponent decides with, using the tuning held in
 * AIInfo. GenerateInferenceSystem walks a table of facts and has a Define function turn each into
 * an input variable, once per character, then adds an output variable per reaction and last the
 * generated and hand-written rules. Rules refer to variables and labels by name, so the labels
 * here must match the enumerator names and literals that AIRule.cpp writes. Some variables have
 * fixed break points, others read theirs from aiDefinitions. The field tables at the end name the
 * members of the tuning records.
 */
#include "Core/AI/Fuzzy/Runtime/AIInfo.h"

#include "Platform/Fuzzy/InferenceSystem.h"

namespace Ovak3D {

using Platform::Fuzzy::FuzzySet;
using Platform::Fuzzy::InferenceSystem;
using Platform::Fuzzy::Variable;

namespace {

// Five labels on break points p0 < … < p4 of a widened variable: a shoulder at each end, triangles between.
Variable FiveBands(const std::string& name, float start, float end, const char* const (&labels)[5], const float (&p)[5])
{
    // Widening by 1 on each side lets the end shoulders rise outside the real range, so the first
    // label is already full at start and the last stays full up to end. Between two break points
    // the labels cross: with distance points 0.05 and 0.25, a distance of 0.15 is half VeryClose
    // and half Close.
    Variable v(name, start - 1, end + 1);
    v.Add(FuzzySet::Trapezoid(labels[0], start - 1, start, p[0], p[1]));
    // Each middle label peaks at its own break point and runs out at its neighbours', so moving
    // one point also reshapes the labels beside it.
    for (int i = 1; i < 4; ++i)
        v.Add(FuzzySet::Triangle(labels[i], p[i - 1], p[i], p[i + 1]));
    v.Add(FuzzySet::Trapezoid(labels[4], p[3], p[4], end, end + 1));
    return v;
}

// For coded values rather than a scale: a label covers one exact number, so an input must be set
// to precisely that number. N is deduced from the braced list. The range isn't widened, so the
// numbers have to lie within start to end.
template <size_t N>
Variable Singletons(const std::string& name, float start, float end, const std::pair<const char*, float> (&sets)[N])
{
    Variable v(name, start, end);
    for (const auto& [label, value] : sets)
        v.Add(FuzzySet::Singleton(label, value));
    return v;
}

} // namespace

// TRUE sits at 0 and FALSE at 1, the reverse of how C++ converts a bool, so an input needs the
// number of the label and not a converted bool.
Variable AIInfo::DefineBooleanVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end, {{"FALSE", 1.0f}, {"TRUE", 0.0f}});
}

Variable AIInfo::DefineAttackTypeVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end,
                      {{"AntiAir", 5.0f},
                       {"BackLauncher", 3.0f},
                       {"Dive", 4.0f},
                       {"ForwardLauncher", 2.0f},
                       {"Neutral", 0.0f},
                       {"NormalAttack", 1.0f},
                       {"Projectile", 6.0f}});
}

// The steps sit at quarters of a full gauge and overlap briefly: at 0.25 None has dropped to one
// half on its way from 0.24 to 0.26, while Quarter starts there. The left sides of the later sets
// are vertical, so 0.745 is still Half and not yet ThreeQuarters.
Variable AIInfo::DefineGaugeVariable(const std::string& name, float start, float end)
{
    Variable v(name, start, end);
    v.Add(FuzzySet::Trapezoid("None", start, 0, 0.24f, 0.26f));
    v.Add(FuzzySet::Trapezoid("Quarter", 0.25f, 0.25f, 0.49f, 0.51f));
    v.Add(FuzzySet::Trapezoid("Half", 0.5f, 0.5f, 0.74f, 0.76f));
    v.Add(FuzzySet::Trapezoid("ThreeQuarters", 0.75f, 0.75f, 0.99f, 1.01f));
    // Peaks at a full gauge and slopes down to end, which therefore has to lie above 1; the fact
    // table passes 4.
    v.Add(FuzzySet::Triangle("All", 1, 1, end));
    return v;
}

Variable AIInfo::DefineHitConfirmTypeVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end, {{"Hit", 0.0f}, {"Throw", 1.0f}});
}

// Serves startup and recovery speed alike. The numbers are ranks that grow with speed, not frame
// counts.
Variable AIInfo::DefineFrameSpeedVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end,
                      {{"VerySlow", 0.0f}, {"Slow", 1.0f}, {"Normal", 2.0f}, {"Fast", 3.0f}, {"VeryFast", 4.0f}});
}

// MidRight and MidLeft, which AIReaction::HitTypeOutput lists without an output, have no set here
// either, so a condition naming one is a rule the system can't use.
Variable AIInfo::DefineHitTypeVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end,
                      {{"HighKnockdown", 4.0f},
                       {"Mid", 0.0f},
                       {"KnockBack", 6.0f},
                       {"Launcher", 3.0f},
                       {"Low", 1.0f},
                       {"MidKnockdown", 5.0f},
                       {"High", 2.0f},
                       {"Sweep", 7.0f}});
}

Variable AIInfo::DefineFrameDataVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end, {{"ActiveFrames", 2.0f}, {"RecoveryFrames", 3.0f}, {"StartupFrames", 1.0f}});
}

Variable AIInfo::DefineBlockingVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end, {{"Air", 0.0f}, {"High", 1.0f}, {"Low", 2.0f}});
}

// AICondition::ToString writes the label "Still" as a literal for an idle character, so it can't
// be renamed here alone.
Variable AIInfo::DefineHorizontalMovementVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end, {{"MovingBack", 2.0f}, {"MovingForward", 0.0f}, {"Still", 1.0f}});
}

// "Standing" is likewise a literal in the idle condition. The fact table starts this range at 0,
// so unlike the other coded facts it has no spare number below its first label.
Variable AIInfo::DefineVerticalMovementVariable(const std::string& name, float start, float end)
{
    return Singletons(name, start, end, {{"Crouching", 0.0f}, {"Jumping", 2.0f}, {"Standing", 1.0f}});
}

// Takes the jump as a fraction from 0 to 1, with fixed limits that aiDefinitions doesn't tune.
// Neighbouring phases overlap by 0.1: at 0.6 Jumping has fallen to one half and Top has risen to
// one half. A limit has to be changed in both neighbours to keep them joined.
Variable AIInfo::DefineJumpArcVariable(const std::string& name, float start, float end)
{
    Variable v(name, start - 1, end + 1);
    v.Add(FuzzySet::Trapezoid("TakeOff", start - 1, start, 0.3f, 0.4f));
    v.Add(FuzzySet::Trapezoid("Jumping", 0.3f, 0.4f, 0.55f, 0.65f));
    v.Add(FuzzySet::Triangle("Top", 0.55f, 0.65f, 0.75f));
    v.Add(FuzzySet::Trapezoid("Falling", 0.65f, 0.75f, 0.85f, 0.95f));
    v.Add(FuzzySet::Trapezoid("Landing", 0.85f, 0.95f, end, end + 1));
    return v;
}

Variable AIInfo::DefineDamageVariable(const std::string& name, float start, float end) const
{
    const DamageDefinitions& d = aiDefinitions.damage;
    return FiveBands(name, start, end, {"VeryWeak", "Weak", "Medium", "Strong", "VeryStrong"},
                     {d.veryWeak, d.weak, d.medium, d.strong, d.veryStrong});
}

// Used for the actual distance and for a move's preferable distance, so both are judged on the
// same break points.
Variable AIInfo::DefineDistanceVariable(const std::string& name, float start, float end) const
{
    const DistanceDefinitions& d = aiDefinitions.distance;
    return FiveBands(name, start, end, {"VeryClose", "Close", "Mid", "Far", "VeryFar"},
                     {d.veryClose, d.close, d.mid, d.far, d.veryFar});
}

// The break points are speeds, not fractions; the fact table gives the range 0 to 100. By default
// 2 units per second is half Slow and half Normal, and from 7 upwards it is fully VeryFast.
Variable AIInfo::DefineMovementSpeedVariable(const std::string& name, float start, float end) const
{
    const SpeedDefinitions& s = aiDefinitions.speed;
    return FiveBands(name, start, end, {"VerySlow", "Slow", "Normal", "Fast", "VeryFast"},
                     {s.verySlow, s.slow, s.normal, s.fast, s.veryFast});
}

// Health has eight levels, so FiveBands doesn't fit. The definitions run from healthy down, while
// the sets need ascending points from dead to healthy. By default a health of 0.5 is half
// SeriouslyWounded and half ModeratelyWounded.
Variable AIInfo::DefineHealthVariable(const std::string& name, float start, float end) const
{
    const HealthDefinitions& h = aiDefinitions.health;
    Variable v(name, start - 1, end + 1);
    v.Add(FuzzySet::Trapezoid("Dead", start - 1, start, h.dead, h.almostDead));
    v.Add(FuzzySet::Triangle("AlmostDead", h.dead, h.almostDead, h.criticallyWounded));
    v.Add(FuzzySet::Triangle("CriticallyWounded", h.almostDead, h.criticallyWounded, h.seriouslyWounded));
    v.Add(FuzzySet::Triangle("SeriouslyWounded", h.criticallyWounded, h.seriouslyWounded, h.moderatelyWounded));
    v.Add(FuzzySet::Triangle("ModeratelyWounded", h.seriouslyWounded, h.moderatelyWounded, h.lightlyWounded));
    v.Add(FuzzySet::Triangle("LightlyWounded", h.moderatelyWounded, h.lightlyWounded, h.scratched));
    v.Add(FuzzySet::Triangle("Scratched", h.lightlyWounded, h.scratched, h.healthy));
    v.Add(FuzzySet::Trapezoid("Healthy", h.scratched, h.healthy, end, end + 1));
    return v;
}

// The labels are the AIDesirability names that AIReaction::ToStrings writes after an output. The
// outputs share this one scale, so moving a break point regrades all reactions alike. The range of
// -1 to 2 leaves the end levels a slope on both sides; break points have to stay within 0 to 1, or
// the end trapezoids get their corners out of order.
Variable AIInfo::DefineOutputVariable(const std::string& name) const
{
    const DesirabilityDefinitions& d = aiDefinitions.desirability;
    Variable v(name, -1, 2);
    v.Add(FuzzySet::Trapezoid("TheWorstOption", -1, 0, d.theWorstOption, d.veryUndesirable));
    v.Add(FuzzySet::Triangle("VeryUndesirable", d.theWorstOption, d.veryUndesirable, d.undesirable));
    v.Add(FuzzySet::Triangle("Undesirable", d.veryUndesirable, d.undesirable, d.notBad));
    v.Add(FuzzySet::Triangle("NotBad", d.undesirable, d.notBad, d.desirable));
    v.Add(FuzzySet::Triangle("Desirable", d.notBad, d.desirable, d.veryDesirable));
    v.Add(FuzzySet::Triangle("VeryDesirable", d.desirable, d.veryDesirable, d.theBestOption));
    v.Add(FuzzySet::Trapezoid("TheBestOption", d.veryDesirable, d.theBestOption, 1, 2));
    return v;
}

// Gives the peak of the level's set in DefineOutputVariable, which keeps scores and output
// variables on one scale.
float AIInfo::GetDesirabilityScore(AIDesirability desirability) const
{
    const DesirabilityDefinitions& d = aiDefinitions.desirability;
    switch (desirability) {
    case AIDesirability::TheWorstOption:
        return d.theWorstOption;
    case AIDesirability::VeryUndesirable:
        return d.veryUndesirable;
    case AIDesirability::Undesirable:
        return d.undesirable;
    case AIDesirability::NotBad:
        return d.notBad;
    case AIDesirability::Desirable:
        return d.desirable;
    case AIDesirability::VeryDesirable:
        return d.veryDesirable;
    case AIDesirability::TheBestOption:
        return d.theBestOption;
    }
    return 0;
}

// Nothing is cached: a call builds from the current settings, so later changes to the asset don't
// reach a system already built. Variables go in before the rules that name them.
std::unique_ptr<InferenceSystem> AIInfo::GenerateInferenceSystem() const
{
    using C = AICondition;
    using R = AIReaction;
    auto system = std::make_unique<InferenceSystem>();

    // The 20 facts in table order, for the own character, then for the adversary.
    enum class Kind
    {
        Boolean,
        AttackType,
        Damage,
        Gauge,
        HitType,
        FrameSpeed,
        HitConfirmType,
        FrameData,
        Distance,
        Blocking,
        Health,
        HorizontalMovement,
        MovementSpeed,
        JumpArc,
        VerticalMovement
    };
    struct Fact
    {
        const char* self;
        const char* opponent;
        Kind kind;
        float start, end;
    };
    // A new fact needs a row here, its two names in AICondition and a text in
    // AICondition::ToString. Ranges from -1 leave a number that matches no label of the coded
    // kinds; damage, distance and health are fractions over 0 to 1.
    static constexpr Fact facts[] = {
        {C::Attacking_Self, C::Attacking_Opponent, Kind::Boolean, -1, 1},
        {C::Attacking_AttackType_Self, C::Attacking_AttackType_Opponent, Kind::AttackType, -1, 6},
        {C::Attacking_Damage_Self, C::Attacking_Damage_Opponent, Kind::Damage, 0, 1},
        {C::Attacking_GaugeUsage_Self, C::Attacking_GaugeUsage_Opponent, Kind::Gauge, -1, 4},
        {C::Attacking_HitType_Self, C::Attacking_HitType_Opponent, Kind::HitType, -1, 7},
        {C::Attacking_StartupSpeed_Self, C::Attacking_StartupSpeed_Opponent, Kind::FrameSpeed, -1, 4},
        {C::Attacking_RecoverySpeed_Self, C::Attacking_RecoverySpeed_Opponent, Kind::FrameSpeed, -1, 4},
        {C::Attacking_HitConfirmType_Self, C::Attacking_HitConfirmType_Opponent, Kind::HitConfirmType, -1, 1},
        {C::Attacking_FrameData_Self, C::Attacking_FrameData_Opponent, Kind::FrameData, -1, 3},
        {C::Attacking_PreferableDistance_Self, C::Attacking_PreferableDistance_Opponent, Kind::Distance, 0, 1},
        {C::Blocking_Self, C::Blocking_Opponent, Kind::Blocking, -1, 2},
        {C::Distance_Self, C::Distance_Opponent, Kind::Distance, 0, 1},
        {C::Down_Self, C::Down_Opponent, Kind::Boolean, -1, 1},
        {C::Gauge_Self, C::Gauge_Opponent, Kind::Gauge, -1, 4},
        {C::Health_Self, C::Health_Opponent, Kind::Health, 0, 1},
        {C::HorizontalMovement_Self, C::HorizontalMovement_Opponent, Kind::HorizontalMovement, -1, 2},
        {C::HorizontalMovementSpeed_Self, C::HorizontalMovementSpeed_Opponent, Kind::MovementSpeed, 0, 100},
        {C::JumpArc_Self, C::JumpArc_Opponent, Kind::JumpArc, 0, 1},
        {C::Stunned_Self, C::Stunned_Opponent, Kind::Boolean, -1, 1},
        {C::VerticalMovement_Self, C::VerticalMovement_Opponent, Kind::VerticalMovement, 0, 2},
    };
    // VerticalMovement breaks out to the return after the switch. A new kind without a case would
    // land there too and silently get the vertical movement labels.
    auto define = [this](const Fact& fact, const std::string& name) {
        switch (fact.kind) {
        case Kind::Boolean:
            return DefineBooleanVariable(name, fact.start, fact.end);
        case Kind::AttackType:
            return DefineAttackTypeVariable(name, fact.start, fact.end);
        case Kind::Damage:
            return DefineDamageVariable(name, fact.start, fact.end);
        case Kind::Gauge:
            return DefineGaugeVariable(name, fact.start, fact.end);
        case Kind::HitType:
            return DefineHitTypeVariable(name, fact.start, fact.end);
        case Kind::FrameSpeed:
            return DefineFrameSpeedVariable(name, fact.start, fact.end);
        case Kind::HitConfirmType:
            return DefineHitConfirmTypeVariable(name, fact.start, fact.end);
        case Kind::FrameData:
            return DefineFrameDataVariable(name, fact.start, fact.end);
        case Kind::Distance:
            return DefineDistanceVariable(name, fact.start, fact.end);
        case Kind::Blocking:
            return DefineBlockingVariable(name, fact.start, fact.end);
        case Kind::Health:
            return DefineHealthVariable(name, fact.start, fact.end);
        case Kind::HorizontalMovement:
            return DefineHorizontalMovementVariable(name, fact.start, fact.end);
        case Kind::MovementSpeed:
            return DefineMovementSpeedVariable(name, fact.start, fact.end);
        case Kind::JumpArc:
            return DefineJumpArcVariable(name, fact.start, fact.end);
        case Kind::VerticalMovement:
            break;
        }
        return DefineVerticalMovementVariable(name, fact.start, fact.end);
    };
    for (const Fact& fact : facts)
        system->AddInputVariable(define(fact, fact.self));
    for (const Fact& fact : facts)
        system->AddInputVariable(define(fact, fact.opponent));

    for (const char* output : R::AllOutputs())
        system->AddOutputVariable(DefineOutputVariable(output));

    // Counting happens as a rule is added, so empty texts leave no gaps: if the second of three is
    // empty, the third becomes "Generated Rule: 2".
    int32_t number = 0;
    for (const std::string& text : rulesGenerator.GenerateRules())
        if (!text.empty())
            system->AddRule("Generated Rule: " + std::to_string(++number), text);

    for (const AIRule& rule : aiRules) {
        if (rule.ruleName.empty())
            continue;
        // One text per conclusion. A single one keeps the plain name; several get a suffix counted
        // from 1, so a rule named Punish with two conclusions is entered as "User Rule: Punish_1"
        // and "User Rule: Punish_2". A rule without usable conditions or reactions gives no texts
        // and adds nothing.
        const std::vector<std::string> texts = rule.ToRules();
        if (texts.size() == 1) {
            if (!texts[0].empty())
                system->AddRule("User Rule: " + rule.ruleName, texts[0]);
            continue;
        }
        for (size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].empty())
                system->AddRule("User Rule: " + rule.ruleName + "_" + std::to_string(i + 1), texts[i]);
    }
    return system;
}

// ---- field tables ------------------------------------------------------------------------------------------------

void AIReactionParameters::Describe(Reflect::Fields<AIReactionParameters>& f)
{
    using R = AIReactionParameters;
    // A call pairs a name with a member pointer and can be followed by another, hence the chains.
    // The compiler doesn't compare the two, so a name put beside the wrong member of the same type
    // goes unnoticed, and a new field needs its own entry.
    f("attackWhenEnemyIsDown", &R::attackWhenEnemyIsDown)("attackWhenEnemyIsBlocking", &R::attackWhenEnemyIsBlocking);
    f("stopBlockingWhenEnemyIsStunned", &R::stopBlockingWhenEnemyIsStunned)("inputWhenDown", &R::inputWhenDown);
    f("inputWhenBlocking", &R::inputWhenBlocking)("inputWhenStunned", &R::inputWhenStunned);
    f("enableAttackTypeFilter", &R::enableAttackTypeFilter)("enableGaugeFilter", &R::enableGaugeFilter);
    f("enableDistanceFilter", &R::enableDistanceFilter)("enableDamageFilter", &R::enableDamageFilter);
    f("enableHitConfirmTypeFilter", &R::enableHitConfirmTypeFilter);
    f("enableAttackSpeedFilter", &R::enableAttackSpeedFilter)("enableHitTypeFilter", &R::enableHitTypeFilter);
}

void AIAdvancedOptions::Describe(Reflect::Fields<AIAdvancedOptions>& f)
{
    using R = AIAdvancedOptions;
    f("timeBetweenDecisions", &R::timeBetweenDecisions)("timeBetweenActions", &R::timeBetweenActions);
    f("aggressiveness", &R::aggressiveness)("ruleCompliance", &R::ruleCompliance);
    f("comboEfficiency", &R::comboEfficiency)("movementDuration", &R::movementDuration);
    f("buttonSequenceInterval", &R::buttonSequenceInterval);
    f("attackDesirabilityCalculation", &R::attackDesirabilityCalculation);
    f("defaultDesirability", &R::defaultDesirability)("playRandomMoves", &R::playRandomMoves);
    f("reactionParameters", &R::reactionParameters);
}

void DamageDefinitions::Describe(Reflect::Fields<DamageDefinitions>& f)
{
    using R = DamageDefinitions;
    f("veryWeak", &R::veryWeak)("weak", &R::weak)("medium", &R::medium)("strong", &R::strong);
    f("veryStrong", &R::veryStrong);
}

void DistanceDefinitions::Describe(Reflect::Fields<DistanceDefinitions>& f)
{
    using R = DistanceDefinitions;
    f("veryClose", &R::veryClose)("close", &R::close)("mid", &R::mid)("far", &R::far)("veryFar", &R::veryFar);
}

void DesirabilityDefinitions::Describe(Reflect::Fields<DesirabilityDefinitions>& f)
{
    using R = DesirabilityDefinitions;
    f("theWorstOption", &R::theWorstOption)("veryUndesirable", &R::veryUndesirable)("undesirable", &R::undesirable);
    f("notBad", &R::notBad)("desirable", &R::desirable)("veryDesirable", &R::veryDesirable);
    f("theBestOption", &R::theBestOption);
}

void HealthDefinitions::Describe(Reflect::Fields<HealthDefinitions>& f)
{
    using R = HealthDefinitions;
    f("healthy", &R::healthy)("scratched", &R::scratched)("lightlyWounded", &R::lightlyWounded);
    f("moderatelyWounded", &R::moderatelyWounded)("seriouslyWounded", &R::seriouslyWounded);
    f("criticallyWounded", &R::criticallyWounded)("almostDead", &R::almostDead)("dead", &R::dead);
}

void SpeedDefinitions::Describe(Reflect::Fields<SpeedDefinitions>& f)
{
    using R = SpeedDefinitions;
    f("verySlow", &R::verySlow)("slow", &R::slow)("normal", &R::normal)("fast", &R::fast)("veryFast", &R::veryFast);
}

void AIDefinitions::Describe(Reflect::Fields<AIDefinitions>& f)
{
    using R = AIDefinitions;
    f("damage", &R::damage)("distance", &R::distance)("desirability", &R::desirability)("health", &R::health);
    f("speed", &R::speed);
}

void AIInfo::Describe(Reflect::Fields<AIInfo>& f)
{
    using R = AIInfo;
    // Base enters the OvakDataFile part ahead of this class's own fields.
    f.Base<OvakDataFile>()("instructionsName", &R::instructionsName)("debugMode", &R::debugMode);
    f("debug_ReactionWeight", &R::debug_ReactionWeight)("advancedOptions", &R::advancedOptions);
    f("rulesGenerator", &R::rulesGenerator)("aiRules", &R::aiRules)("aiDefinitions", &R::aiDefinitions);
}

void AIInstructionsSet::Describe(Reflect::Fields<AIInstructionsSet>& f)
{
    f("aiInfo", &AIInstructionsSet::aiInfo)("behavior", &AIInstructionsSet::behavior);
}

} // namespace Ovak3D
