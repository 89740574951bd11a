// Rule text as an instruction set may carry it: any text is either added as a rule or refused with one error line,
// and evaluating afterwards gives finite outputs.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Platform/Fuzzy/InferenceSystem.h"

namespace {

using Platform::Fuzzy::FuzzySet;
using Platform::Fuzzy::InferenceSystem;
using Platform::Fuzzy::Variable;

InferenceSystem& System()
{
    static InferenceSystem* system = [] {
        auto* made = new InferenceSystem;
        Variable distance("distance", 0, 10);
        distance.Add(FuzzySet::Trapezoid("Close", 0, 0, 1, 3)).Add(FuzzySet::Triangle("Mid", 2, 5, 8));
        distance.Add(FuzzySet::Trapezoid("Far", 6, 9, 10, 10));
        made->AddInputVariable(distance);
        Variable stunned("1stunned", 0, 1);
        stunned.Add(FuzzySet::Singleton("TRUE", 1)).Add(FuzzySet::Singleton("FALSE", 0));
        made->AddInputVariable(stunned);
        Variable attack("attack", 0, 1);
        attack.Add(FuzzySet::Triangle("Desirable", 0.5f, 1, 1)).Add(FuzzySet::Triangle("Avoid", 0, 0, 0.5f));
        made->AddOutputVariable(attack);
        return made;
    }();
    return *system;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A fresh system for each input would be slow; rules accumulate, which also exercises many rules at once.
    InferenceSystem& system = System();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    system.AddRule("fuzzed", text);
    system.SetInput("distance", static_cast<float>(size % 11));
    const InferenceSystem::Outputs outputs = system.Evaluate({"attack", "unknown"}, 0.5f);
    for (const auto& [name, value] : outputs)
        if (!std::isfinite(value))
            std::abort();
    return 0;
}
