// Reading cut-out rigs from JSON (docs/formats.md, "Skeleton").

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/animation/key_json.h"
#include "platform/animation/skeleton_data.h"

namespace engine {
namespace {

using keyjson::Error;
using keyjson::Member;
using nlohmann::json;

// A key left out takes its neutral value, so an object without any of them is the identity
// placement: no move, no turn, scale 1.
Placement ReadPlacement(const json& j) {
    return {j.value("x", 0.0f), j.value("y", 0.0f), j.value("rotation", 0.0f), j.value("scaleX", 1.0f),
            j.value("scaleY", 1.0f)};
}

// An absent key and a null both read as "", while a value that is not a string makes get throw.
std::string NameOrEmpty(const json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? std::string() : it->get<std::string>();
}

// Looks at the last key only, so it counts on the keys standing in time order; 0 for a channel
// without keys.
template <class T>
float LastTime(const std::vector<Key<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// Resolves bone and slot names to indices once, so that playing a clip needs no name lookups. The
// rig's bones and slots must be complete before this runs.
SkeletonClip ReadClip(const SkeletonData& rig, const std::string& name, const json& j) {
    SkeletonClip clip;
    clip.name = name;
    float last = 0;
    for (const auto& [boneName, t] : Member(j, "bones").items()) {
        BoneTimeline tl;
        tl.bone = rig.FindBone(boneName);
        // SkeletonPlayer indexes its arrays with this number unchecked, so a -1 must not get past
        // here.
        if (tl.bone < 0) throw Error("clip " + name + " moves a missing bone " + boneName);
        if (t.contains("rotate")) tl.rotate = keyjson::FloatKeys(t["rotate"]);
        if (t.contains("translate")) tl.translate = keyjson::Vec2Keys(t["translate"]);
        if (t.contains("scale")) tl.scale = keyjson::Vec2Keys(t["scale"]);
        last = std::max({last, LastTime(tl.rotate), LastTime(tl.translate), LastTime(tl.scale)});
        clip.bones.push_back(std::move(tl));
    }
    for (const auto& [slotName, t] : Member(j, "slots").items()) {
        SlotTimeline tl;
        tl.slot = rig.FindSlot(slotName);
        if (tl.slot < 0) throw Error("clip " + name + " keys a missing slot " + slotName);
        if (t.contains("attachment")) tl.attachment = keyjson::NameKeys(t["attachment"]);
        if (t.contains("color")) tl.color = keyjson::ColorKeys(t["color"]);
        last = std::max({last, LastTime(tl.attachment), LastTime(tl.color)});
        clip.slots.push_back(std::move(tl));
    }
    clip.events = keyjson::Events<ClipEvent>(Member(j, "events"));
    if (!clip.events.empty()) last = std::max(last, clip.events.back().time);
    // A written duration wins, even when keys lie beyond it. Without one the clip ends at its
    // latest key or event: rotate keys up to 0.8 and a last event at 1.2 give 1.2.
    clip.duration = j.value("duration", last);
    return clip;
}

// The order of the sections matters: slots refer to bones, attachments to slots, and clips to
// both, each by a lookup in what has been read so far.
std::shared_ptr<const SkeletonData> Parse(const json& j) {
    auto rig = std::make_shared<SkeletonData>();
    rig->name = j.value("name", "");
    for (const auto& b : j.at("bones")) {
        BoneData bone;
        bone.name = b.at("name").get<std::string>();
        if (rig->FindBone(bone.name) >= 0) throw Error("bone listed twice: " + bone.name);
        const std::string parent = NameOrEmpty(b, "parent");
        if (!parent.empty()) {
            // Only bones already read can be found, so this lookup also enforces parents before
            // children and rejects a bone that is its own parent. SkeletonPlayer::Pose needs that
            // order to work in a single pass.
            bone.parent = rig->FindBone(parent);
            if (bone.parent < 0) throw Error("bone " + bone.name + " comes before its parent " + parent);
        }
        bone.setup = ReadPlacement(b);
        rig->bones.push_back(std::move(bone));
    }
    if (rig->bones.empty()) throw Error("a rig needs a bone");
    for (const auto& s : Member(j, "slots")) {
        SlotData slot;
        slot.name = s.at("name").get<std::string>();
        slot.bone = rig->FindBone(s.at("bone").get<std::string>());
        if (slot.bone < 0) throw Error("slot " + slot.name + " is on a missing bone");
        // The name is not checked against the rig's attachments; one that is not among them finds
        // nothing in FindAttachment, and the slot stays hidden.
        slot.attachment = NameOrEmpty(s, "attachment");
        if (s.contains("color")) slot.color = keyjson::ParseColor(s["color"]);
        const std::string blend = s.value("blend", "normal");
        if (blend == "additive")
            slot.blend = BlendMode::Additive;
        else if (blend != "normal")
            throw Error("slot " + slot.name + " has an unknown blend " + blend);
        rig->slots.push_back(std::move(slot));
    }
    // Gives each slot a list, empty if the file names none for it, so attachments and slots share
    // one index.
    rig->attachments.resize(rig->slots.size());
    for (const auto& [slotName, list] : Member(j, "attachments").items()) {
        const int slot = rig->FindSlot(slotName);
        if (slot < 0) throw Error("attachments for a missing slot " + slotName);
        for (const auto& [attachmentName, a] : list.items())
            rig->attachments[size_t(slot)].push_back(
                {attachmentName, a.value("sprite", attachmentName), ReadPlacement(a)});
    }
    for (const auto& [clipName, c] : Member(j, "animations").items())
        rig->clips.push_back(ReadClip(*rig, clipName, c));
    return rig;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::string_view text) {
    try {
        // Only the JSON library's own exceptions are reworded here; the errors thrown by Parse
        // pass through unchanged.
        return Parse(json::parse(text));
    } catch (const json::exception& e) {
        throw Error(std::string("skeleton: ") + e.what());
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read skeleton " + path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        // FromJson does not know the path, so it is put in front of the message here.
        return FromJson(text.str());
    } catch (const std::runtime_error& e) {
        throw Error(path + ": " + e.what());
    }
}

}  // namespace engine
