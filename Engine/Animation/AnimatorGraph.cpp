/*
 * Reads an animator graph from content: the parameters, then each layer with its states, clips,
 * behaviours and transitions. Names are turned into indices on the way, a parameter into its
 * position in the parameter list and a target into its position among the layer's states, so the
 * order in which both are written is part of the result. The parameter list must be filled before
 * a layer is read. A mistake is reported through Fail on the value where it stands, and the code
 * after such a call counts on it not returning.
 */
#include "Engine/Animation/AnimatorGraph.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Types/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Kestrane::Engine {

namespace {

// Text of nothing but spaces comes out empty: the first search gives npos, which min cuts to the
// length, and on the emptied text npos + 1 wraps to 0.
std::string_view TrimSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// The failure is put on the entry with the unknown key, so a misspelt setting is refused instead
// of being passed over.
void RefuseOtherKeys(const ContentValue& content, std::span<const std::string_view> known) {
    for (const auto& [key, value] : content.Members()) {
        if (std::ranges::find(known, key) == known.end()) {
            value.Fail(fmt::format("expected one of: {}", fmt::join(known, ", ")));
        }
    }
}

/// Reads one layer of a graph whose parameters are known.
class StateLayerReader {
public:
    // Takes all the state names up front, so that a transition can lead to a state written further
    // down. The name is a view and the parameters a pointer, so both must outlive the reader.
    StateLayerReader(std::string_view name, const ContentValue& content,
                     const std::vector<AnimatorParameter>& parameters)
        : _name(name), _content(content), _states(content["states"].Members()), _parameters(&parameters) {}

    AnimatorGraph::StateLayer Read() const {
        static constexpr std::array<std::string_view, 4> Keys{"states", "any", "fade", "behaviours"};
        RefuseOtherKeys(_content, Keys);
        if (_states.empty()) {
            _content.Fail("a layer needs a state");
        }
        AnimatorGraph::StateLayer layer;
        for (const auto& [name, content] : _states) {
            layer.states.push_back(ReadState(name, content));
        }
        return layer;
    }

private:
    AnimatorGraph::State ReadState(std::string_view name, const ContentValue& content) const {
        static constexpr std::array<std::string_view, 7> Keys{"clip", "speed", "time",      "hold",
                                                              "on",   "next",  "behaviours"};
        AnimatorGraph::State state;
        state.name = name;
        // With "clip" the entry holds only settings, and its keys are checked here. Without it the
        // entry is itself the clip, and Keys goes along because the state's settings stand among
        // the clip's own.
        if (const auto clip = content.Find("clip")) {
            RefuseOtherKeys(content, Keys);
            state.clip = AnimationClip::ReadNamed(name, *clip);
        } else {
            state.clip = AnimationClip::ReadNamed(name, content, Keys);
        }
        // For a state "Run" on a layer "Base" the hashes are those of "Run" and "Base.Run". Length
        // and looping come from the clip, so it must be read first.
        state.info = {.shortNameHash = Animator::StringToHash(name),
                      .fullPathHash = Animator::StringToHash(fmt::format("{}.{}", _name, name)),
                      .length = state.clip->Length(),
                      .loop = state.clip->IsLooping()};
        // The assignment sits inside the test: a speed that is left out keeps its default, and
        // zero or less is refused.
        if (const auto speed = content.Find("speed"); speed && (state.info.speed = speed->As<float>()) <= 0) {
            speed->Fail("a speed must be positive");
        }
        if (const auto time = content.Find("time")) {
            state.timeParameter = ParameterIndex(time->AsText(), *time);
        }
        if (const auto hold = content.Find("hold")) {
            state.holds = hold->AsBool();
        }

        // Transitions are tried in list order, so the layer's "any" goes before the state's own
        // "on", and "next" comes last. The re-entry rule must be set while the list holds only the
        // "any" ones, or it would fall on the others too.
        ReadTransitions(_content.Find("any"), state.transitions);
        for (AnimatorGraph::Transition& transition : state.transitions) {
            // A condition that stays true would otherwise restart its state in every frame.
            transition.canReenter = std::ranges::any_of(transition.conditions, [this](const auto& condition) {
                // One trigger among the conditions is enough, since the transition uses it up.
                // With "Hit" as a trigger, "Hit" may restart its own state, while "Speed>1" may
                // not.
                return (*_parameters)[condition.parameter].type == AnimatorParameterType::Trigger;
            });
        }
        ReadTransitions(content.Find("on"), state.transitions);
        // Has no conditions; its exit time of 1 makes it wait for the whole clip, unless "at" says
        // otherwise.
        if (const auto next = content.Find("next")) {
            state.transitions.push_back(ReadTransition(*next, 1));
        }
        // The layer's list is read anew for each state, so a behaviour given by type name is a
        // separate object in each of them.
        ReadBehaviours(_content.Find("behaviours"), state.behaviours);
        ReadBehaviours(content.Find("behaviours"), state.behaviours);
        return state;
    }

    static void ReadBehaviours(const std::optional<ContentValue>& content,
                               std::vector<std::shared_ptr<StateBehaviour>>& behaviours) {
        for (const ContentValue& item : content ? content->Items() : std::vector<ContentValue>()) {
            // A string is first tried as a type name, and a type that can be created gives a new
            // object. Anything else is read as a behaviour pointer, and a null from either way is
            // refused below.
            const TypeInfo* named = item.IsString() ? item.As<const TypeInfo*>() : nullptr;
            behaviours.push_back(named && named->CanCreate() ? Cast<StateBehaviour>(named->Create())
                                                             : item.As<std::shared_ptr<StateBehaviour>>());
            if (!behaviours.back()) {
                item.Fail("expected a state behaviour");
            }
        }
    }

    void ReadTransitions(const std::optional<ContentValue>& content,
                         std::vector<AnimatorGraph::Transition>& transitions) const {
        if (!content) {
            return;
        }
        for (const auto& [conditions, target] : content->Members()) {
            AnimatorGraph::Transition& transition = transitions.emplace_back(ReadTransition(target, 0));
            // "Speed>1&!Grounded" is cut at 7 into "Speed>1" and "!Grounded"; the second search
            // gives npos, which takes the rest and ends the loop. An empty key still makes one
            // pass, and its empty text is looked up as a parameter name.
            for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
                end = conditions.find('&', start);
                transition.conditions.push_back(
                    ReadCondition(TrimSpaces(conditions.substr(start, end - start)), target));
            }
        }
    }

    AnimatorGraph::Transition ReadTransition(const ContentValue& content, float exitTime) const {
        AnimatorGraph::Transition transition;
        transition.exitTime = exitTime;
        // The layer's fade, in seconds, is the default. In an object "fade" replaces it, and
        // "fadeShare" goes before both: 0.25 then means half a second for a target that lasts two.
        if (const auto fade = _content.Find("fade")) {
            transition.fade = fade->As<float>();
        }
        if (content.IsObject()) {
            static constexpr std::array<std::string_view, 4> Keys{"to", "at", "fade", "fadeShare"};
            RefuseOtherKeys(content, Keys);
            if (const auto at = content.Find("at")) {
                transition.exitTime = at->As<float>();
            }
            const std::optional<ContentValue> share = content.Find("fadeShare");
            transition.isFadeNormalized = share.has_value();
            if (const auto fade = share ? share : content.Find("fade")) {
                transition.fade = fade->As<float>();
            }
        }
        const std::string_view target = (content.IsObject() ? content["to"] : content).AsText();
        const auto found = std::ranges::find_if(_states, [target](const auto& state) { return state.first == target; });
        if (found == _states.end()) {
            content.Fail(fmt::format("there is no state '{}'", target));
        }
        transition.target = found - _states.begin();
        return transition;
    }

    /// "Name", "!Name", or a comparison with a number.
    AnimatorGraph::Condition ReadCondition(std::string_view text, const ContentValue& place) const {
        using enum AnimatorGraph::Comparison;
        // The signs of two characters must come first. Were "<" tried before "<=", "Speed<=2"
        // would be cut at "<" and leave "=2", which is no number.
        static constexpr std::array<std::pair<std::string_view, AnimatorGraph::Comparison>, 6> Signs{
            {{"==", Equal},
             {"!=", NotEqual},
             {"<=", LessOrEqual},
             {">=", GreaterOrEqual},
             {"<", Less},
             {">", Greater}}};
        for (const auto& [sign, comparison] : Signs) {
            if (const std::size_t at = text.find(sign); at != std::string_view::npos) {
                const std::string_view number = TrimSpaces(text.substr(at + sign.size()));
                float value = 0;
                const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
                // The number must take up all the remaining text, so "1x" is refused, and so is an
                // empty text.
                if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size()) {
                    place.Fail(fmt::format("'{}' is not a number", number));
                }
                return {ParameterIndex(TrimSpaces(text.substr(0, at)), place), comparison, value};
            }
        }
        // Without a sign the test is against 0: "Grounded" holds when the value is not 0,
        // "!Grounded" when it is.
        const bool isNegated = text.starts_with('!');
        return {ParameterIndex(text.substr(isNegated ? 1 : 0), place), isNegated ? Equal : NotEqual, 0};
    }

    std::size_t ParameterIndex(std::string_view name, const ContentValue& place) const {
        // If two parameters share a name, the first is taken.
        const auto found = std::ranges::find(*_parameters, name, &AnimatorParameter::name);
        if (found == _parameters->end()) {
            place.Fail(fmt::format("there is no parameter '{}'; parameters come before the layers", name));
        }
        return found - _parameters->begin();
    }

    std::string_view _name;
    ContentValue _content;
    std::vector<std::pair<std::string_view, ContentValue>> _states;
    const std::vector<AnimatorParameter>* _parameters;
};

}

KESTRANE_TYPE(AnimatorGraph);

void AnimatorGraph::Describe(Type<AnimatorGraph>& type) {
    type.Is<Asset>().Field("parameters", &AnimatorGraph::_parameters).Field("layers", &AnimatorGraph::_layers);
}

void AnimatorGraph::ParameterList::Read(const ContentValue& content) {
    // Each key is a type, and its value a list of names. With "Speed" and "Turn" under Float and
    // then "Hit" under Trigger, the indices are 0, 1 and 2.
    for (const auto& [typeName, names] : content.Members()) {
        const std::optional<AnimatorParameterType> type = ParseEnum<AnimatorParameterType>(typeName);
        if (!type) {
            names.Fail("expected one of: " + EnumNames::Of<AnimatorParameterType>().List());
        }
        for (std::string& name : names.As<std::vector<std::string>>()) {
            list.push_back({std::move(name), *type});
        }
    }
}

void AnimatorGraph::LayerList::Read(const ContentValue& content) {
    for (const auto& [name, layer] : content.Members()) {
        list.push_back(StateLayerReader(name, layer, parameters->list).Read());
    }
}

}
