#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// Builds an object: adds its components and children. No OnCreate runs until the whole of it stands.
using Template = std::function<void(Object&)>;

/// Templates by name. Shared<Templates>() holds the ones that the catalogue and the game's code spawn.
class Templates {
public:
    void Add(std::string name, Template build);
    const Template* Find(std::string_view name) const;
    const std::map<std::string, Template, std::less<>>& All() const { return m_Templates; }

private:
    std::map<std::string, Template, std::less<>> m_Templates;
};

/// Builds a new object of that name under `parent`.
Object& Instantiate(const Template& build, std::string name, Object& parent, Vec3 position = Vec3(0));

/// Builds the shared template of that name, under `parent` or the scene's root. An unknown name throws.
Object& Spawn(std::string_view name, Object& parent, Vec3 position = Vec3(0));
Object& Spawn(std::string_view name, Vec3 position = Vec3(0));

}  // namespace engine
