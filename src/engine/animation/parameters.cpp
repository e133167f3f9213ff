/*
 * Stores parameter values with their change signals, and parses and tests conditions on them. A
 * condition is kept as a list of alternatives, each a list of comparisons that must all hold.
 * Every comparison reads its value through `Get`, so a parameter without an entry counts as 0.
 */
#include "engine/animation/parameters.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "engine/assets/data_node.h"

namespace Engine {

const ParameterValues::Parameter* ParameterValues::Find(ParameterId id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::Id);
    return found == parameters.end() ? nullptr : &*found;
}

// Adds a missing parameter with value 0 and no signal. The reference lasts only until another
// entry is added, since the vector may move.
ParameterValues::Parameter& ParameterValues::Entry(ParameterId id) {
    const auto found = std::ranges::find(parameters, id, &Parameter::Id);
    return found == parameters.end() ? parameters.emplace_back(Parameter{id}) : *found;
}

float ParameterValues::Get(ParameterId id) const {
    const Parameter* parameter = Find(id);
    return parameter ? parameter->Value : 0;
}

void ParameterValues::Set(ParameterId id, float value) {
    Parameter& parameter = Entry(id);
    // Signals accumulate: going from 0 to 1 and back to 0 still leaves the parameter signalled
    // until `ClearSignals`.
    parameter.Signalled |= parameter.Value != value;
    parameter.Value = value;
}

bool ParameterValues::IsSignalled(ParameterId id) const {
    const Parameter* parameter = Find(id);
    return parameter && parameter->Signalled;
}

void ParameterValues::ClearSignals() {
    for (Parameter& parameter : parameters) parameter.Signalled = false;
}

bool ParameterCondition::Holds(const ParameterValues& values) const {
    const auto isMet = [&](const Comparison& test) {
        const float value = values.Get(test.Id);
        return value < test.Operand ? test.WhenLess : value > test.Operand ? test.WhenGreater : test.WhenEqual;
    };
    return alternatives.empty() ||
           std::ranges::any_of(alternatives, [&](const auto& tests) { return std::ranges::all_of(tests, isMet); });
}

void ParameterCondition::Read(const DataNode& node) {
    // Groups: 1 is a negated name, 2 a plain name, 3 and 4 its optional relation and operand, 5
    // the connector, empty at the end of the text. A name is required, so a blank text or a
    // trailing "&&" fails.
    static const std::regex kTerm(R"(\s*(?:!(\w+)|(\w+)\s*(?:([<>]=?|[=!]=)\s*(-?\d+(?:\.\d+)?))?)\s*(&&|\|\||$))");
    alternatives = {{}};
    std::smatch term;
    // `term` points into `rest`, so the suffix is copied to a new string before `rest` is
    // replaced.
    for (std::string rest = node.AsString();; rest = term.suffix().str()) {
        if (!std::regex_search(rest, term, kTerm, std::regex_constants::match_continuous)) {
            node.Fail("expected a condition such as \"IsOpen && !IsLocked || Rarity >= 4\"");
        }
        // "!IsLocked" becomes `== 0` and a bare "IsOpen" becomes `!= 0`; the operand is then
        // empty, and `test.Operand` keeps its 0.
        const std::string relation = term[1].matched ? "==" : term[3].matched ? term.str(3) : "!=";
        const std::string operand = term.str(4);
        Comparison test{term[1].matched ? term.str(1) : term.str(2)};
        std::from_chars(operand.data(), operand.data() + operand.size(), test.Operand);
        // The relation turns into three answers, one per outcome: ">=" sets greater and equal,
        // "!=" sets less and greater.
        test.WhenLess = relation[0] == '<' || relation == "!=";
        test.WhenGreater = relation[0] == '>' || relation == "!=";
        test.WhenEqual = relation.ends_with('=') && relation != "!=";
        alternatives.back().push_back(test);

        if (term[5].length() == 0) return;
        // "&&" keeps adding to the current alternative, while "||" opens a new one, which gives
        // "&&" its tighter binding.
        if (term[5] == "||") alternatives.emplace_back();
    }
}

}  // namespace Engine
