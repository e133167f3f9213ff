/*
 * Builds an animator's rules and channels from designer data. GraphReader turns each rule's
 * properties into tracks of keyed curves; a track refers to its channel by index, and rules that
 * name the same property share one channel. AnimatorGraph then takes over both lists, and Remap
 * redirects the channels to the copied objects when a graph is cloned.
 */
#include "engine/animation/animator_graph.h"

namespace Engine {
namespace {

/// Reads rules one by one, and gathers the channels that they name.
class GraphReader {
public:
    std::vector<AnimatorRule> Rules;
    std::vector<Channel> Channels;

    void ReadRule(const DataNode& node) {
        rule = {};
        // AddTracks builds the shape into each curve, so it must be known before any property is
        // read, wherever "curve" stands in the rule. Resetting it here keeps one rule's shape out
        // of the next.
        shape = KeyedCurve::Shape::Smooth;
        if (const auto curve = node.Find("curve")) ReadValue(*curve, shape);

        Fields f;
        f("while", rule.While);
        f("ease", rule.EaseSeconds);
        f("curve", shape);
        f.Alias("on", [&](const DataNode& name) { rule.On = name.AsString(); });
        f.Alias("until", [&](const DataNode& name) { rule.Until = name.AsString(); });
        f.Alias("by", [&](const DataNode& name) { rule.By = name.AsString(); });
        f.Alias("show", [&](const DataNode& objects) { ReadActivity(objects, true); });
        f.Alias("hide", [&](const DataNode& objects) { ReadActivity(objects, false); });
        f.Alias("set", [&](const DataNode& properties) { ReadProperties(properties, false); });
        f.Alias("play", [&](const DataNode& properties) { ReadProperties(properties, true); });
        f.Alias("loop", [&](const DataNode& properties) {
            // A loop is read exactly as "play" is; the flag makes the animator wrap its time.
            rule.Loops = true;
            ReadProperties(properties, true);
        });
        f.Read(node);
        // Without tracks a rule would have no effect, so it is refused here.
        if (rule.Tracks.empty()) node.Fail("a rule needs one of show, hide, set, play and loop");
        Rules.push_back(std::move(rule));
    }

private:
    /// The channel's index, and whether it is new.
    std::pair<size_t, bool> Intern(const Channel& channel) {
        // Sharing a channel is what lets rules blend over one another. Indices are handed out
        // because they stay valid when the vector grows, as pointers would not.
        for (size_t index = 0; index < Channels.size(); ++index) {
            if (Channels[index].IsSameAs(channel)) return {index, false};
        }
        Channels.push_back(channel);
        return {Channels.size() - 1, true};
    }

    // A single key at time 0 lets fixed values use the same tracks as animated ones.
    static KeyedCurve Constant(float value) { return KeyedCurve({{0, value}}); }

    // What "show" names is hidden unless a rule shows it, and the other way round, whatever its authored flag.
    void ReadActivity(const DataNode& node, bool shown) {
        for (GameObject* object : ResolveReferences(node)) {
            if (!object) continue;
            const auto [index, isNew] = Intern(Channel::ActivityOf(*object));
            // The first rule to name an object decides its starting state; a later rule with the
            // opposite wish leaves it alone.
            if (isNew) object->SetActive(!shown);
            rule.Tracks.push_back({index, 0, Constant(shown ? 1 : 0)});
        }
    }

    void ReadProperties(const DataNode& node, bool keyed) {
        for (const auto& [key, data] : node.Members()) {
            auto [channel, selection] = Channel::Parse(data, key);
            std::vector<std::pair<float, DataNode>> keys;
            // Keyed data is a list of [time, value] pairs. A plain "set" value is treated as one
            // key at time 0, so both forms continue alike.
            for (const DataNode& entry : keyed ? data.Elements() : std::vector{data}) {
                const auto parts = keyed ? Detail::ExactElements(entry, 2) : std::vector{entry};
                keys.emplace_back(keyed ? parts[0].AsFloat() : 0, parts.back());
            }
            if (keys.empty()) data.Fail("expected at least one key");
            // A single number given for a whole rotation drives just its third component. The
            // first key decides this for all keys.
            if (channel.IsRotation() && selection.Count == 3 && !keys[0].second.IsArray()) selection = {2, 1};
            AtNode(data, [&] { AddTracks(Intern(channel).first, selection, keys); });
        }
    }

    // Makes one curve for each selected number: three numbers with two keys give three tracks of
    // two keys each.
    void AddTracks(size_t channel, Channel::Selection selection, const std::vector<std::pair<float, DataNode>>& keys) {
        for (size_t number = 0; number < selection.Count; ++number) {
            std::vector<KeyedCurve::Key> curve;
            for (const auto& [time, value] : keys) {
                curve.push_back({time, ReadNumbers(value, selection.Count)[static_cast<int>(number)]});
            }
            rule.Tracks.push_back({channel, selection.First + number, KeyedCurve(std::move(curve), shape)});
        }
        // The property that ends last sets the rule's duration: last keys at 0.5 and 1.2 give 1.2.
        // Time is taken from the final entry, so keys belong in ascending order.
        rule.Duration = std::max(rule.Duration, keys.back().first);
    }

    static Vec4 ReadNumbers(const DataNode& node, size_t count) {
        // Four numbers are read as a colour. A boolean fills every component with 0 or 1, and
        // otherwise the components beyond the count stay 0.
        if (count == 4) return node.AsColor().Rgba();
        if (node.IsBool()) return Vec4(node.AsBool() ? 1 : 0);
        Vec4 numbers(0);
        node.AsFloats({&numbers.x, count});
        return numbers;
    }

    AnimatorRule rule;
    KeyedCurve::Shape shape = KeyedCurve::Shape::Smooth;
};

}  // namespace

void AnimatorGraph::Read(const DataNode& node) {
    GraphReader reader;
    for (const DataNode& rule : node.Elements()) reader.ReadRule(rule);
    // Copies of the graph share these rules through the pointer, while each has its own channels.
    // This works because tracks hold channel indices and not objects.
    Rules = std::make_shared<std::vector<AnimatorRule>>(std::move(reader.Rules));
    Channels = std::move(reader.Channels);
}

void AnimatorGraph::Remap(const CloneMap& copies) {
    // Changes targets in place; the order of the channels must stay, since the shared tracks index
    // into it.
    for (Channel& channel : Channels) RemapValue(channel.Target, copies);
}

}  // namespace Engine
