/*
 * Turns effect files into checked particle layers and keeps each effect by name. Named looks in
 * the shared map first and otherwise loads the file for Read, which puts each entry through
 * ReadLayer. The emitter relies on the checks made here when it divides by a particle's life or
 * picks from a list.
 */
#include "engine/render/particle_effect.h"

#include <functional>
#include <map>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

struct LoadedEffects {
    std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>> byName;
};

ParticleLayer::Range ReadRange(const DataNode& node) {
    const Vec2 ends = node.Vector();
    if (ends.x > ends.y) node.Fail("the lower value comes first");
    return {ends.x, ends.y};
}

float ReadAmount(const DataNode& node) {
    if (node.Float() < 0) node.Fail("cannot be negative");
    return node.Float();
}

template <class Read>
auto ReadChoices(const DataNode& list, Read read) {
    std::vector<decltype(read(list))> choices;
    for (const DataNode& item : list.Items()) choices.push_back(read(item));
    // Drawing picks one of these by index, so an empty list has to be refused here.
    if (choices.empty()) list.Fail("expected at least one entry");
    return choices;
}

ParticleLayer ReadLayer(const DataNode& node) {
    ParticleLayer layer;
    const auto optional = [&node](std::string_view field, auto& value, auto read) {
        // A field that is absent keeps the default that ParticleLayer gives it.
        if (node.Has(field)) value = std::invoke(read, node[field]);
    };

    layer.pictures = ReadChoices(node["pictures"], ReadPicture);
    if (node.Has("colours")) layer.colours = ReadChoices(node["colours"], std::mem_fn(&DataNode::Colour));
    layer.life = ReadRange(node["life"]);
    optional("burst", layer.burst, &DataNode::Int);
    optional("rate", layer.rate, ReadAmount);
    optional("delay", layer.delay, ReadAmount);
    optional("duration", layer.duration, ReadAmount);
    optional("warm", layer.warm, &DataNode::Bool);
    optional("staysBehind", layer.staysBehind, &DataNode::Bool);
    optional("offset", layer.offset, &DataNode::Vector);
    optional("area", layer.area, &DataNode::Vector);
    optional("angle", layer.angle, ReadRange);
    optional("speed", layer.speed, ReadRange);
    optional("drag", layer.drag, ReadAmount);
    optional("gravity", layer.gravity, &DataNode::Float);
    optional("sway", layer.sway, ReadAmount);
    optional("size", layer.size, ReadRange);
    optional("turn", layer.turn, ReadRange);
    optional("spin", layer.spin, ReadRange);
    optional("grow", layer.grow, ReadAmount);
    optional("flutter", layer.flutter, ReadAmount);
    optional("fadeIn", layer.fadeIn, ReadAmount);
    optional("fadeOut", layer.fadeOut, ReadAmount);
    optional("aligned", layer.aligned, &DataNode::Bool);

    // The low end is enough to test, since ReadRange has made sure that the high end is no lower.
    // Drawing divides by the life.
    if (layer.life.low <= 0) node["life"].Fail("must be above zero");
    // The most particles that can be alive together: a burst of 20 and a rate of 50 with lives of
    // up to 2 seconds give 20 + 50 * 2 = 120. This bounds the work of drawing the layer once.
    const float atOnce = static_cast<float>(layer.burst) + layer.rate * layer.life.high;
    if (layer.burst < 0 || atOnce <= 0 || atOnce > kMostParticles) {
        node.Fail(fmt::format("\"burst\" and \"rate\" must give between 1 and {} particles", kMostParticles));
    }
    return layer;
}

}  // namespace

ParticleEffect ParticleEffect::Read(const DataNode& file) {
    return {ReadChoices(file, ReadLayer)};
}

std::shared_ptr<const ParticleEffect> ParticleEffect::Named(std::string_view name) {
    auto& loaded = Shared<LoadedEffects>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    // Assigned only once Read has returned, so after a DataError it still has no layers.
    auto effect = std::make_shared<ParticleEffect>();
    try {
        *effect = Read(DataNode::LoadAsset(fmt::format("effects/{}.json", name)));
    } catch (const DataError& error) {
        LogError("{}", error.what());
    }
    // A failed effect is kept as well, so its file is neither read nor logged again at the next
    // request.
    return loaded.emplace(name, std::move(effect)).first->second;
}

}  // namespace engine
