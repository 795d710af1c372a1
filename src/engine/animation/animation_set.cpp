/*
 * Turns animation files into sets of clips, channels, parameters and states, and keeps each named
 * set for later callers. Clips are read before states, because a state stores the index of its
 * clip. Parameters have no list of their own in the file: they get an index when a state first
 * mentions them.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>
#include <map>

#include "engine/core/data_file.h"
#include "engine/core/shared.h"

namespace engine {

namespace {

struct LoadedSets {
    std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> byName;
};

DataNode LoadFile(std::string_view name) {
    return DataNode::LoadAsset("animation/" + std::string(name) + ".json");
}

std::vector<DataNode> OptionalItems(const DataNode& node, std::string_view field) {
    return node.Has(field) ? node[field].Items() : std::vector<DataNode>();
}

std::size_t FindClip(const AnimationSet& set, const DataNode& name) {
    const auto found = std::ranges::find(set.clips, name.Text(), &Clip::Name);
    if (found == set.clips.end()) name.Fail("no clip is named \"" + name.Text() + "\"");
    return found - set.clips.begin();
}

std::size_t ListParameter(AnimationSet& set, const std::string& name) {
    // For a new name the search ends at the list's size, which is also the index that the name has
    // once it is appended.
    const std::size_t place = std::ranges::find(set.parameters, name) - set.parameters.begin();
    if (place == set.parameters.size()) set.parameters.push_back(name);
    return place;
}

void ReadClips(AnimationSet& set, const DataNode& file) {
    auto clips = OptionalItems(file, "clips");
    for (const auto& name : OptionalItems(file, "include")) {
        std::ranges::copy(LoadFile(name.Text()).Items(), std::back_inserter(clips));
    }
    // All channels are collected before the first clip is built, because each clip's rows get one
    // column per channel. A channel added later would be missing from the rows of earlier clips.
    for (const auto& clip : clips) Clip::ListChannels(clip, set.channels);
    for (const auto& clip : clips) {
        // Only clips already built can be found, so a base must stand earlier in the list, and
        // included clips come after the file's own. The pointer stays valid long enough, since the
        // new clip is complete before push_back can move the others.
        const Clip* base = clip.Has("base") ? &set.clips[FindClip(set, clip["base"])] : nullptr;
        set.clips.push_back(Clip(clip, set.channels, base));
    }
}

std::vector<AnimationSet::BlendPoint> ReadBlend(const AnimationSet& set, const DataNode& list) {
    std::vector<AnimationSet::BlendPoint> points;
    for (const auto& item : list.Items()) {
        const auto pair = item.Items(2);
        // Equal values are refused too, because the animator divides by the distance between
        // neighbouring points.
        if (!points.empty() && pair[0].Float() <= points.back().value) item.Fail("the values must rise");
        points.push_back({pair[0].Float(), FindClip(set, pair[1])});
    }
    return points;
}

AnimationSet::State ReadState(AnimationSet& set, const DataNode& node) {
    AnimationSet::State state;
    state.trigger = node.TextOr("trigger", "");
    state.fade = node.FloatOr("fade", 0);
    if (node.Has("when")) {
        for (const auto& [name, value] : node["when"].Fields()) {
            state.conditions.push_back({ListParameter(set, name), value.Bool()});
        }
    }
    if (node.Has("blend")) {
        state.blendParameter = ListParameter(set, node["blend"].Text());
        state.points = ReadBlend(set, node["clips"]);
    } else {
        state.points = {{0, FindClip(set, node["clip"])}};
    }
    if (node.Has("leave")) {
        const DataNode leave = node["leave"];
        state.earlyExit = {leave["after"].Float(), ListParameter(set, leave["if"].Text()), leave["above"].Float()};
    }
    return state;
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationSet::Read(const DataNode& file) {
    auto set = std::make_shared<AnimationSet>();
    ReadClips(*set, file);
    for (const auto& node : file["states"].Items()) set->states.push_back(ReadState(*set, node));
    // This state has no trigger and no conditions, so a search for a resting state always
    // succeeds. It must stay last, or it would hide the resting states after it.
    set->states.emplace_back();
    return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::Named(std::string_view name) {
    auto& loaded = Shared<LoadedSets>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    // The file is read before anything is inserted, so a failed read leaves no entry behind.
    return loaded.emplace(name, Read(LoadFile(name))).first->second;
}

}  // namespace engine
