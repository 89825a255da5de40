// Reading animator controllers from JSON (docs/formats.md, "Animator controller").

#include <fstream>
#include <map>
#include <sstream>

#include "platform/animation/animator_controller.h"
#include "platform/animation/key_json.h"

namespace engine {
namespace {

using keyjson::Error;
using nlohmann::json;

// Properties keyed by plain numbers. "sprite" and "color" are absent because their keys hold names
// and colours, so ParseClip picks those out before looking here.
const std::map<std::string, AnimatedProperty, std::less<>> kProperties = {
    {"x", AnimatedProperty::PositionX},   {"y", AnimatedProperty::PositionY},
    {"z", AnimatedProperty::PositionZ},   {"scaleX", AnimatedProperty::ScaleX},
    {"scaleY", AnimatedProperty::ScaleY}, {"rotation", AnimatedProperty::Rotation},
    {"active", AnimatedProperty::Active}, {"alpha", AnimatedProperty::Alpha},
};

// Only a track's property and keys are required: absent tracks or events read as an empty list,
// and an absent length as 0. Finish comes last, once the tracks and events are all in place.
AnimationClip ParseClip(const std::string& name, const json& j) {
    AnimationClip clip;
    clip.name = name;
    clip.length = j.value("length", 0.0f);
    clip.loop = j.value("loop", false);
    for (const auto& t : keyjson::Member(j, "tracks")) {
        const std::string path = t.value("path", "");
        const std::string property = t.at("property").get<std::string>();
        const json& keys = t.at("keys");
        if (property == "sprite")
            clip.Sprites(path, keyjson::NameKeys(keys));
        else if (property == "color")
            clip.Colors(path, keyjson::ColorKeys(keys));
        else if (auto p = kProperties.find(property); p != kProperties.end())
            clip.Float(path, p->second, keyjson::FloatKeys(keys));
        else
            throw Error("unknown animated property: " + property);
    }
    clip.events = keyjson::Events<ClipEvent>(keyjson::Member(j, "events"));
    clip.Finish();
    return clip;
}

// Picks the builder call from the array's size and element types: ["Attack"] tests a trigger or a
// true bool, ["open", false] a bool's value, ["hp", "<", 3] a number. Other shapes throw, so a
// malformed condition is never silently dropped.
void AddCondition(AnimatorControllerBuilder::TransitionBuilder& t, const json& c) {
    if (!c.is_array() || c.empty() || !c[0].is_string()) throw Error("a condition must be [parameter, ...]");
    const std::string p = c[0].get<std::string>();
    if (c.size() == 1) {
        t.When(p);
    } else if (c.size() == 2 && c[1].is_boolean()) {
        t.When(p, c[1].get<bool>());
    } else if (c.size() == 3 && c[1].is_string() && c[2].is_number()) {
        // Greater and less keep the number as a float, but == and != read it as an int, so 2.7 is
        // compared as 2.
        const std::string op = c[1].get<std::string>();
        if (op == ">")
            t.WhenGreater(p, c[2].get<float>());
        else if (op == "<")
            t.WhenLess(p, c[2].get<float>());
        else if (op == "==")
            t.WhenEquals(p, c[2].get<int>());
        else if (op == "!=")
            t.WhenNotEqual(p, c[2].get<int>());
        else
            throw Error("unknown comparison: " + op);
    } else {
        throw Error("a condition must be [name], [name, bool] or [name, op, number]");
    }
}

// Clips must be read before the states that look them up by name. Parameters and clips are JSON
// objects, walked in key order rather than file order; states are a list, so the file decides
// which comes first and is the default when none is named.
std::shared_ptr<const AnimatorController> Parse(const json& j) {
    AnimatorControllerBuilder b(j.value("name", ""));
    for (const auto& [name, type] : keyjson::Member(j, "parameters").items()) {
        const std::string t = type.get<std::string>();
        if (t == "trigger")
            b.Trigger(name);
        else if (t == "bool")
            b.Bool(name);
        else if (t == "int")
            b.Int(name);
        else if (t == "float")
            b.Float(name);
        else
            throw Error("unknown parameter type: " + t);
    }
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    for (const auto& [name, c] : keyjson::Member(j, "clips").items())
        clips[name] = std::make_shared<const AnimationClip>(ParseClip(name, c));
    for (const auto& s : j.at("states")) {
        const std::string name = s.at("name").get<std::string>();
        // Stays null when the state has no clip, which is allowed; naming an unknown clip is an
        // error. States naming the same clip share one object.
        std::shared_ptr<const AnimationClip> clip;
        if (s.contains("clip")) {
            auto it = clips.find(s["clip"].get<std::string>());
            if (it == clips.end()) throw Error("state " + name + " names a missing clip");
            clip = it->second;
        }
        b.State(name, clip, s.value("speed", 1.0f));
    }
    if (j.contains("default")) b.Default(j["default"].get<std::string>());
    for (const auto& t : keyjson::Member(j, "transitions")) {
        // An absent "from" means the same as "any", which the builder takes as an empty name. The
        // word is thus reserved and cannot name a source state here.
        const std::string from = t.value("from", "any");
        auto tb = b.Transition(from == "any" ? "" : from, t.at("to").get<std::string>());
        for (const auto& c : keyjson::Member(t, "when"))
            AddCondition(tb, c);
        if (t.contains("exitTime")) tb.ExitTime(t["exitTime"].get<float>());
        if (t.value("toSelf", false)) tb.CanTransitionToSelf();
    }
    return b.Build();
}

}  // namespace

// Turns the JSON library's exceptions and the builder's std::logic_error into the promised
// std::runtime_error. Errors from the parsing helpers already have that type and pass both
// handlers without the prefix.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text) {
    try {
        return Parse(json::parse(text));
    } catch (const json::exception& e) {
        throw Error(std::string("animator controller: ") + e.what());
    } catch (const std::logic_error& e) {
        throw Error(std::string("animator controller: ") + e.what());
    }
}

// An empty file opens normally and fails only in FromJson, as malformed JSON.
std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read animator controller " + path);
    std::stringstream text;
    text << in.rdbuf();
    return FromJson(text.str());
}

}  // namespace engine
