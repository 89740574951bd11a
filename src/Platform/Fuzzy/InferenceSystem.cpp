/*
 * Compiles text rules into postfix conditions and evaluates them against the current input values.
 * AddRule runs the Parser, which turns names into indices, so the variables and labels a rule
 * names have to be added before it. SetInput stores values; Evaluate then fires the rules of each
 * requested output on a small stack and averages what they conclude. Variables, values and rules
 * are tied together by their positions in parallel vectors, so those grow together and keep their
 * order.
 */
#include "Platform/Fuzzy/InferenceSystem.h"

#include <algorithm>
#include <cctype>

#include "Platform/Log/Log.h"

namespace Platform::Fuzzy {

// A parsed rule: its condition in postfix order, evaluated on a small stack, and its conclusion.
struct InferenceSystem::Rule
{
    enum class Code : uint8_t
    {
        Clause, // push the membership of input `variable` in its set `label`
        Not,    // replace the top with one minus it
        And,    // replace the top two with their product
        Or      // replace the top two with their maximum
    };
    // Both indices stay -1 for the operators, which work on the stack alone.
    struct Step
    {
        Code code;
        int32_t variable = -1;
        int32_t label = -1;
    };
    std::vector<Step> condition;
    int32_t output = -1;
    // Copied while parsing, so firing the rule needs no look at the output's sets.
    float centre = 0; // of the concluded label
};

// Recursive descent over the tokens of one rule text:
//   rule    := IF or THEN name IS label
//   or      := and { OR and }
//   and     := factor { AND factor }
//   factor  := NOT factor | "(" or ")" | name IS [NOT] label
struct InferenceSystem::Parser
{
    const InferenceSystem& system;
    // Views into the rule text, which therefore has to outlive the parser.
    std::vector<std::string_view> tokens;
    size_t at = 0;
    std::string error;
    Rule rule;
    // The height the evaluation stack will have after the steps pushed so far, and its peak.
    size_t depth = 0, maxDepth = 0;
    // Brackets and NOTs open inside one another at most this deep: each level is a call of the descent, and a text
    // of thousands of them would run it off the stack.
    static constexpr size_t MaxNesting = 64;
    size_t nesting = 0;

    Parser(const InferenceSystem& system, std::string_view text) : system(system) { Tokenize(text); }

    // Brackets are tokens of their own even without spaces: "(Speed IS Fast)" gives "(", "Speed",
    // "IS", "Fast" and ")".
    void Tokenize(std::string_view text)
    {
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            // The cast matters: isspace is undefined for negative values, which a plain char can
            // hold for non-ASCII bytes.
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '(' || c == ')') {
                tokens.push_back(text.substr(i, 1));
                ++i;
            } else {
                const size_t begin = i;
                while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '(' &&
                       text[i] != ')')
                    ++i;
                tokens.push_back(text.substr(begin, i - begin));
            }
        }
    }

    std::string_view Peek() const { return at < tokens.size() ? tokens[at] : std::string_view(); }
    bool Accept(std::string_view token)
    {
        if (at < tokens.size() && tokens[at] == token) {
            ++at;
            return true;
        }
        return false;
    }
    // Keeps the first message and returns false, so callers can fail and leave in one statement.
    bool Fail(std::string message)
    {
        if (error.empty())
            error = std::move(message);
        return false;
    }
    bool Expect(std::string_view token)
    {
        if (Accept(token))
            return true;
        return Fail(at < tokens.size() ? fmt::format("expected '{}' but found '{}'", token, tokens[at])
                                       : fmt::format("expected '{}' at the end", token));
    }
    // Matching is case-sensitive, so "is" counts as a name, while a variable or label called "IS"
    // can't be used in a rule.
    static bool IsKeyword(std::string_view token)
    {
        return token == "IF" || token == "THEN" || token == "AND" || token == "OR" || token == "NOT" || token == "IS" ||
               token == "(" || token == ")";
    }
    bool Name(std::string_view& name, const char* what)
    {
        if (at >= tokens.size() || IsKeyword(tokens[at]))
            return Fail(at < tokens.size() ? fmt::format("expected {} but found '{}'", what, tokens[at])
                                           : fmt::format("expected {} at the end", what));
        name = tokens[at++];
        return true;
    }
    // Appends a step and tracks the stack height: a clause adds one value, AND and OR turn two
    // into one, NOT leaves the height alone. Three clauses joined as x AND (y OR z) become x y z
    // Or And and peak at 3; (x OR y) AND z peaks at 2.
    void Push(Rule::Code code, int32_t variable = -1, int32_t label = -1)
    {
        rule.condition.push_back({code, variable, label});
        if (code == Rule::Code::Clause)
            maxDepth = std::max(maxDepth, ++depth);
        else if (code != Rule::Code::Not)
            --depth;
    }

    bool Parse()
    {
        if (!Expect("IF") || !Or() || !Expect("THEN"))
            return false;
        std::string_view outputName, labelName;
        if (!Name(outputName, "an output name") || !Expect("IS") || !Name(labelName, "a label name"))
            return false;
        if (at < tokens.size())
            return Fail(fmt::format("unexpected '{}' after the conclusion", tokens[at]));
        // The conclusion is looked up only after the whole text has parsed, so a syntax error is
        // reported ahead of an unknown output.
        rule.output = system.OutputIndex(outputName);
        if (rule.output < 0)
            return Fail(system.InputIndex(outputName) >= 0
                            ? fmt::format("'{}' is an input and can't be concluded on", outputName)
                            : fmt::format("unknown output variable '{}'", outputName));
        const Variable& output = system.outputVariables[size_t(rule.output)];
        const FuzzySet* label = output.Find(labelName);
        if (!label)
            return Fail(fmt::format("unknown label '{}' of '{}'", labelName, outputName));
        rule.centre = label->Centre();
        return true;
    }
    bool Or()
    {
        if (!And())
            return false;
        // The operator is pushed after its right operand, which gives postfix order and groups
        // from the left. And sits one level below, so it binds tighter: x OR y AND z is x OR (y
        // AND z).
        while (Accept("OR")) {
            if (!And())
                return false;
            Push(Rule::Code::Or);
        }
        return true;
    }
    bool And()
    {
        if (!Factor())
            return false;
        while (Accept("AND")) {
            if (!Factor())
                return false;
            Push(Rule::Code::And);
        }
        return true;
    }
    bool Factor()
    {
        // When NOT is accepted the bracket test is skipped, and the recursive call takes any "("
        // that follows. NOT therefore covers just the next factor, and "NOT (" uses two levels of
        // nesting.
        const bool negation = Accept("NOT");
        if (negation || Accept("(")) {
            // Checked before going deeper: level 64 is still entered, the 65th is refused.
            if (nesting == MaxNesting)
                return Fail(fmt::format("the condition nests deeper than {} levels", MaxNesting));
            ++nesting;
            const bool parsed = negation ? Factor() : Or() && Expect(")");
            --nesting;
            if (parsed && negation)
                Push(Rule::Code::Not);
            return parsed;
        }
        std::string_view variableName, labelName;
        if (!Name(variableName, "a variable name") || !Expect("IS"))
            return false;
        // "x IS NOT y" yields the same steps as "NOT x IS y": the clause, then Not.
        const bool negated = Accept("NOT");
        if (!Name(labelName, "a label name"))
            return false;
        const int32_t variable = system.InputIndex(variableName);
        if (variable < 0)
            return Fail(fmt::format("unknown input variable '{}'", variableName));
        const int32_t label = system.inputs[size_t(variable)].IndexOf(labelName);
        if (label < 0)
            return Fail(fmt::format("unknown label '{}' of '{}'", labelName, variableName));
        Push(Rule::Code::Clause, variable, label);
        if (negated)
            Push(Rule::Code::Not);
        return true;
    }
};

// Defined here, where Rule is a complete type.
InferenceSystem::InferenceSystem() = default;
InferenceSystem::~InferenceSystem() = default;

// Inputs and outputs share one set of names, so a name in a rule can mean only one variable.
bool InferenceSystem::NameTaken(std::string_view name) const
{
    return InputIndex(name) >= 0 || OutputIndex(name) >= 0;
}

bool InferenceSystem::AddInputVariable(Variable variable)
{
    if (NameTaken(variable.name())) {
        Log::Error("Fuzzy variable '{}' is defined twice; the second is ignored.", variable.name());
        return false;
    }
    inputByName.emplace(variable.name(), int32_t(inputs.size()));
    // An input holds the start of its range until SetInput changes it. The value goes in at the
    // same position as the variable.
    values.push_back(variable.start);
    inputs.push_back(std::move(variable));
    return true;
}

bool InferenceSystem::AddOutputVariable(Variable variable)
{
    if (NameTaken(variable.name())) {
        Log::Error("Fuzzy variable '{}' is defined twice; the second is ignored.", variable.name());
        return false;
    }
    outputByName.emplace(variable.name(), int32_t(outputVariables.size()));
    outputVariables.push_back(std::move(variable));
    // Gives the output its own, still empty, rule list at the same index.
    rulesByOutput.emplace_back();
    return true;
}

bool InferenceSystem::AddRule(std::string name, std::string_view text)
{
    Parser parser(*this, text);
    // Nothing is stored until the whole text has parsed, so a rejected rule leaves the system as
    // it was.
    if (!parser.Parse()) {
        Log::Error("Fuzzy rule '{}' skipped: {}.", name, parser.error);
        return false;
    }
    maxDepth = std::max(maxDepth, parser.maxDepth);
    // The size is read before the rule is appended, so it is the index the rule is about to get.
    rulesByOutput[size_t(parser.rule.output)].push_back(int32_t(rules.size()));
    rules.push_back(std::move(parser.rule));
    ruleNames.push_back(std::move(name));
    return true;
}

int32_t InferenceSystem::InputIndex(std::string_view name) const
{
    const auto found = inputByName.find(name);
    return found == inputByName.end() ? -1 : found->second;
}

int32_t InferenceSystem::OutputIndex(std::string_view name) const
{
    const auto found = outputByName.find(name);
    return found == outputByName.end() ? -1 : found->second;
}

const Variable* InferenceSystem::GetInputVariable(std::string_view name) const
{
    const int32_t index = InputIndex(name);
    return index < 0 ? nullptr : &inputs[size_t(index)];
}

const Variable* InferenceSystem::GetOutputVariable(std::string_view name) const
{
    const int32_t index = OutputIndex(name);
    return index < 0 ? nullptr : &outputVariables[size_t(index)];
}

bool InferenceSystem::SetInput(std::string_view name, float value)
{
    const int32_t index = InputIndex(name);
    if (index < 0)
        return false;
    // Stored as given, without clamping to the declared range.
    values[size_t(index)] = value;
    return true;
}

float InferenceSystem::GetInput(std::string_view name) const
{
    const int32_t index = InputIndex(name);
    // An unknown name reads as 0, the same as an input set to 0.
    return index < 0 ? 0.0f : values[size_t(index)];
}

InferenceSystem::Outputs InferenceSystem::Evaluate(const std::unordered_set<std::string>& outputs,
                                                   float defaultValue) const
{
    // Every rule concludes on one output, so only the rules of the requested outputs are fired, each once.
    std::vector<float> stack(maxDepth + 1);

    // Runs one condition and returns its strength. The stack is shared by all the rules fired in
    // this call and sized for the deepest one, so no step needs a bounds check.
    auto fire = [&](const Rule& rule) {
        size_t top = 0;
        for (const Rule::Step& step : rule.condition) {
            switch (step.code) {
            case Rule::Code::Clause:
                stack[top++] =
                    inputs[size_t(step.variable)].sets()[size_t(step.label)].Membership(values[size_t(step.variable)]);
                break;
            case Rule::Code::Not:
                stack[top - 1] = 1.0f - stack[top - 1];
                break;
            case Rule::Code::And:
                // The right operand stays readable at stack[top] after the decrement, and the
                // result overwrites the left one.
                --top;
                stack[top - 1] = stack[top - 1] * stack[top];
                break;
            case Rule::Code::Or:
                --top;
                stack[top - 1] = std::max(stack[top - 1], stack[top]);
                break;
            }
        }
        // A parsed condition leaves exactly one value, in the lowest slot.
        return stack[0];
    };

    Outputs result;
    result.reserve(outputs.size());
    for (const std::string& name : outputs) {
        const int32_t output = OutputIndex(name);
        float sum = 0;
        int32_t fired = 0;
        if (output >= 0)
            for (const int32_t r : rulesByOutput[size_t(output)]) {
                const float s = fire(rules[size_t(r)]);
                // A rule of zero strength counts neither in the sum nor in the divisor.
                if (s > 0) {
                    sum += s * rules[size_t(r)].centre;
                    ++fired;
                }
            }
        // The divisor is the number of rules fired, not their total strength: strengths 0.5 and 1
        // on centres 10 and 40 give (5 + 40) / 2 = 22.5. An unknown output, or one for which no
        // rule fired, gets the default value.
        result.emplace(name, fired > 0 ? sum / float(fired) : defaultValue);
    }
    return result;
}

} // namespace Platform::Fuzzy
