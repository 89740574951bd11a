#pragma once
// A small fuzzy inference system: input and output variables with labelled sets, and rules written as text.
//
//     IF  (distance IS Close AND NOT  (health IS Low) )  OR stunned IS TRUE THEN attack IS Desirable
//
// A rule is a condition of clauses `variable IS [NOT] label` joined by AND (the product of the memberships), OR
// (their maximum) and NOT (one minus), with parentheses; AND binds tighter than OR. It concludes one output label.
// Tokens are separated by any run of spaces; names may begin with digits. Rules are parsed once, when added.
//
// Evaluation: a rule fires with the strength of its condition over the current input values. An output's value is
// the mean, over the rules that conclude on it and fire above 0, of (strength × centre of the concluded label);
// an output that no such rule concludes on takes the default value given to Evaluate.
//
// Threads: building (adding variables and rules) and setting inputs are for one thread. Evaluate only reads, so
// it may run on another thread while no input is set; the variables and their sets may be read meanwhile.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Platform/Fuzzy/FuzzySet.h"

namespace Platform::Fuzzy {

class InferenceSystem
{
public:
    using Outputs = std::unordered_map<std::string, float>;

    InferenceSystem();
    ~InferenceSystem();
    InferenceSystem(const InferenceSystem&) = delete;
    InferenceSystem& operator=(const InferenceSystem&) = delete;

    // Adds a variable. A name already used by any variable is refused with an error line; returns whether added.
    // Every input starts at its range's start.
    bool AddInputVariable(Variable variable);
    bool AddOutputVariable(Variable variable);

    // Parses and adds a rule. Text that can't be parsed, or that names an unknown variable or label (or concludes
    // on an input), is skipped with one error line naming the rule; returns whether it was added.
    bool AddRule(std::string name, std::string_view text);

    // The input variable of that name, or null.
    const Variable* GetInputVariable(std::string_view name) const;
    const Variable* GetOutputVariable(std::string_view name) const;
    // Sets an input's value; an unknown name changes nothing and returns false.
    bool SetInput(std::string_view name, float value);
    // The input's current value (0 for an unknown name).
    float GetInput(std::string_view name) const;

    // The value of every requested output (see above). A requested name that is no output takes the default.
    Outputs Evaluate(const std::unordered_set<std::string>& outputs, float defaultValue) const;

    // The names of the rules added, in order.
    const std::vector<std::string>& RuleNames() const { return ruleNames; }

private:
    struct Rule;
    struct Parser;

    int32_t InputIndex(std::string_view name) const;
    int32_t OutputIndex(std::string_view name) const;
    bool NameTaken(std::string_view name) const;

    std::vector<Variable> inputs;
    std::vector<Variable> outputVariables;
    std::vector<float> values; // one per input
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    using Index = std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>>;
    Index inputByName;
    Index outputByName;
    std::vector<Rule> rules;
    std::vector<std::string> ruleNames;
    std::vector<std::vector<int32_t>> rulesByOutput; // the rules concluding on each output, in order
    size_t maxDepth = 0;                             // deepest evaluation stack of any rule
};

} // namespace Platform::Fuzzy
