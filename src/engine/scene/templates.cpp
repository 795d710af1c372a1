/*
 * Keeps build functions by name and uses them to make objects. Both Spawn overloads end in
 * Instantiate, which attaches the child to its parent before handing it, with the build function,
 * to the shared Scene.
 */
#include "engine/scene/templates.h"

#include "engine/scene/scene.h"

namespace engine {

void Templates::Add(std::string name, Template build) {
    // A map's emplace silently keeps the old entry when the name is taken, so a duplicate has to
    // be caught first.
    if (Find(name)) throw std::logic_error("there is already a template named " + name);
    m_Templates.emplace(std::move(name), std::move(build));
}

const Template* Templates::Find(std::string_view name) const {
    const auto found = m_Templates.find(name);
    return found == m_Templates.end() ? nullptr : &found->second;
}

Object& Instantiate(const Template& build, std::string name, Object& parent, Vec3 position) {
    Object& object = parent.AddChild(std::move(name), position);
    Shared<Scene>().Build(object, build);
    return object;
}

Object& Spawn(std::string_view name, Object& parent, Vec3 position) {
    const Template* build = Shared<Templates>().Find(name);
    if (!build) throw std::logic_error("there is no template named " + std::string(name));
    return Instantiate(*build, std::string(name), parent, position);
}

Object& Spawn(std::string_view name, Vec3 position) {
    return Spawn(name, SceneRoot(), position);
}

}  // namespace engine
