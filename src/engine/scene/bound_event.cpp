/*
 * Turns text from data into calls on objects and components, and runs them on Invoke. Parse checks
 * the operation and its arguments while reading, and finds the target if it can. Otherwise the
 * scene is searched when the event is invoked. Call then looks the operation up on the real target
 * and keeps the result in the binding, so later calls skip the lookup; Remap has to drop it for
 * clones.
 */
#include "engine/scene/bound_event.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <regex>

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

Argument ParseArgument(const DataNode& node, const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (text.starts_with('\'')) return text.substr(1, text.size() - 2);
    if (text.starts_with('@')) return Ref(&ResolveReference(node, text.substr(1)));
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: 12px stops at the p, not at the string's closing null,
    // and fails.
    if (error != std::errc() || *end != '\0') node.Fail(fmt::format("{} is no number, flag, 'text' or @object", text));
    return number;
}

std::vector<Argument> ParseArguments(const DataNode& node, const std::string& text) {
    // Quoted text may hold commas, while anything else runs to the next comma: 'a, b', 3, @Door
    // gives three arguments.
    static const std::regex kArgument(R"('[^']*'|[^,\s][^,]*)");
    std::vector<Argument> arguments;
    for (std::sregex_iterator match(text.begin(), text.end(), kArgument), end; match != end; ++match) {
        arguments.push_back(ParseArgument(node, match->str()));
    }
    return arguments;
}

Component* FindOn(const GameObject& object, const ComponentType& type) {
    for (const auto& component : object.Components()) {
        if (type.Matches(*component)) return component.get();
    }
    return nullptr;
}

Component* FindUpwards(const GameObject* object, const ComponentType& type) {
    if (!object) return nullptr;
    Component* found = FindOn(*object, type);
    return found ? found : FindUpwards(object->Parent(), type);
}

Component* FindInScene(const ComponentType& type) {
    // The second search runs only when the first finds nothing, so its matches take precedence
    // over those that only IncludeInactive finds.
    for (const Search search : {Search::ActiveChildren, Search::IncludeInactive}) {
        for (Component* component : Scene::Current().FindAll<Component>(search)) {
            if (type.Matches(*component)) return component;
        }
    }
    return nullptr;
}

void CheckArguments(const DataNode& node, const std::vector<Argument>& arguments, const std::vector<size_t>& kinds) {
    if (std::ranges::equal(arguments, kinds, {}, &Argument::index)) return;
    // Indexed by argument kind, so the order has to follow the alternatives of Argument.
    static constexpr std::array kKindNames = {"flag", "number", "'text'", "@object"};
    std::vector<const char*> names;
    for (const size_t kind : kinds) names.push_back(kKindNames[kind]);
    node.Fail(fmt::format("the operation takes ({})", fmt::join(names, ", ")));
}

}  // namespace

BoundEvent::Binding BoundEvent::Parse(const DataNode& node) {
    // Door:Lift.Open(2, 'slow') splits into Door, Lift, Open and the text between the brackets.
    // Only the operation's name is required.
    static const std::regex kCall(R"((?:([^:(]+):)?(?:(\w+)\.)?(\w+)(?:\((.*)\))?)");
    std::smatch parts;
    if (!std::regex_match(node.AsString(), parts, kCall))
        node.Fail("expected \"Object:Component.Operation(arguments)\"");
    GameObject* object = parts[1].matched ? &ResolveReference(node, parts.str(1)) : nullptr;

    Binding binding;
    binding.OperationName = parts[3];
    binding.Arguments = ParseArguments(node, parts[4]);
    if (!parts[2].matched) {
        if (binding.OperationName != "SetActive") node.Fail("an object has only the operation SetActive");
        CheckArguments(node, binding.Arguments, {Detail::ArgumentKind<bool>()});
        binding.Target = object ? object : node.Owner();
        // Type stays null here, which is how Call knows to use SetActive on an object.
        return binding;
    }

    binding.Type = ComponentRegistry::Shared().Find(parts.str(2));
    if (!binding.Type) node.Fail(fmt::format("there is no component {}", parts.str(2)));
    // A named object must have the component itself. Without a name, the search starts at the
    // owner and climbs through its parents.
    binding.Target = object ? FindOn(*object, *binding.Type) : FindUpwards(node.Owner(), *binding.Type);
    if (object && !binding.Target) node.Fail(fmt::format("{} has no {}", object->Path(), parts.str(2)));
    binding.SearchesScene = !binding.Target;

    // The target may not be known yet, so a temporary component supplies the list of operations to
    // check against. Its operation is not kept, since the call has to reach the real target.
    const auto sample = binding.Type->Create();
    const Fields fields = Fields::Of(*sample);
    const Operation* operation = fields.FindOperation(binding.OperationName);
    if (!operation) node.Fail(fmt::format("{} has no operation {}", parts.str(2), binding.OperationName));
    CheckArguments(node, binding.Arguments, operation->ArgumentKinds);
    return binding;
}

void BoundEvent::Read(const DataNode& node) {
    bindings.clear();
    if (node.IsNull()) return;
    for (const DataNode& call : node.IsArray() ? node.Elements() : std::vector{node}) bindings.push_back(Parse(call));
}

void BoundEvent::Remap(const CloneMap& copies) {
    for (Binding& binding : bindings) {
        // The kept call belongs to the original's target, so a clone that used it would act on the
        // original.
        binding.Call = nullptr;
        RemapValue(binding.Target, copies);
        for (Argument& argument : binding.Arguments) {
            if (auto* object = std::get_if<Ref<GameObject>>(&argument)) RemapValue(*object, copies);
        }
    }
}

bool BoundEvent::Calls(std::string_view operation) const {
    return std::ranges::find(bindings, operation, &Binding::OperationName) != bindings.end();
}

void BoundEvent::Invoke() const {
    // Each call is wrapped on its own, so that one that throws does not stop those after it.
    for (const Binding& binding : bindings) LogExceptions([&] { Call(binding); });
}

void BoundEvent::Call(const Binding& binding) {
    if (binding.SearchesScene && !binding.Target) {
        // A target found by searching can go away. The call kept for it is dropped before another
        // one is looked for.
        binding.Call = nullptr;
        binding.Target = FindInScene(*binding.Type);
        if (!binding.Target) throw std::runtime_error("Nothing in the scene offers " + binding.OperationName + ".");
    }
    // A target fixed while reading is not searched for again, so once it is gone the call does
    // nothing.
    if (!binding.Target) return;
    if (!binding.Type) return static_cast<GameObject&>(*binding.Target).SetActive(std::get<bool>(binding.Arguments[0]));

    if (!binding.Call) {
        const Fields fields = Fields::Of(static_cast<Component&>(*binding.Target));
        const Operation* operation = fields.FindOperation(binding.OperationName);
        if (!operation) throw std::logic_error("A derived component does not list " + binding.OperationName + ".");
        binding.Call = operation->Call;
    }
    binding.Call(binding.Arguments);
}

}  // namespace Engine
