#pragma once
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Tamblor::Code::Infrastructure::Services::InjectingFactory {

/// Makes objects from templates; every component of a new object has received its injection before
/// the call returns. Without a parent the object goes to the active scene.
class IInjectingFactory {
public:
    virtual ~IInjectingFactory() = default;

    virtual engine::Node* Instantiate(const engine::assets::ObjectTemplate& objectTemplate) = 0;
    virtual engine::Node* Instantiate(const engine::assets::ObjectTemplate& objectTemplate, engine::Node* parent) = 0;
    /// The new object's root, placed at the world position with the world rotation.
    engine::Node* Instantiate(const engine::assets::ObjectTemplate& objectTemplate, engine::Vec3 position,
                              float rotation, engine::Node* parent) {
        return Make(objectTemplate, parent, &position, &rotation);
    }

    /// The T component of the new object's root; nullptr if it has none (the object is made anyway).
    template <class T> T* Instantiate(const engine::assets::ObjectTemplate& objectTemplate) {
        return RootComponent<T>(Make(objectTemplate, nullptr, nullptr, nullptr));
    }
    template <class T> T* Instantiate(const engine::assets::ObjectTemplate& objectTemplate, engine::Node* parent) {
        return RootComponent<T>(Make(objectTemplate, parent, nullptr, nullptr));
    }
    /// Placed at the world position, with no rotation.
    template <class T>
    T* Instantiate(const engine::assets::ObjectTemplate& objectTemplate, engine::Vec3 position, engine::Node* parent) {
        const float identity = 0.0f;
        return RootComponent<T>(Make(objectTemplate, parent, &position, &identity));
    }
    /// Placed at the world position with the world rotation (degrees about the screen axis).
    template <class T>
    T* Instantiate(const engine::assets::ObjectTemplate& objectTemplate, engine::Vec3 position, float rotation,
                   engine::Node* parent) {
        return RootComponent<T>(Make(objectTemplate, parent, &position, &rotation));
    }

protected:
    /// Builds and injects the object; position and rotation are optional (nullptr keeps the template's).
    virtual engine::Node* Make(const engine::assets::ObjectTemplate& objectTemplate, engine::Node* parent,
                               const engine::Vec3* position, const float* rotation) = 0;

private:
    template <class T> static T* RootComponent(engine::Node* root) { return root ? root->GetComponent<T>() : nullptr; }
};

} // namespace Tamblor::Code::Infrastructure::Services::InjectingFactory
