#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace Engine {

/// The base of a kind of component that some system needs a list of: `class Camera : public Listed<Camera>`.
template <class T>
class Listed : public Component {
public:
    /// Those that are active and enabled, in the order they became so.
    static const std::vector<T*>& AllActive() { return Members(); }
    /// The one enabled last, if any.
    static T* Newest() { return Members().empty() ? nullptr : Members().back(); }

protected:
    // An override has to call these.
    void OnEnable() override { Members().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Members(), static_cast<T*>(this)); }

private:
    static std::vector<T*>& Members() { return Scene::Current().Shared<std::vector<T*>>(); }
};

}  // namespace Engine
