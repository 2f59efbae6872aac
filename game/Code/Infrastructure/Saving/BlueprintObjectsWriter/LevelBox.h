#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <string>

namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter {

/// The puzzle identity of a crate, on the node that carries the crate's collider. `objectID` is the
/// crate's kind ("Red", "Blue", ...), set with the content and compared as exact text; `UID` is the
/// crate's number in its level, given by the placement tracker (0: not numbered).
class LevelBox final : public engine::Component {
public:
    std::string objectID;

    int UID() const { return _uid; }
    void SetUID(int uid) { _uid = uid; }
    float posX() const { return GetNode().LocalPosition().x; }
    float posY() const { return GetNode().LocalPosition().y; }

    static void DescribeFields(engine::assets::ComponentType<LevelBox>& type) {
        type.Field("objectID", &LevelBox::objectID);
    }

private:
    int _uid = 0;
};

} // namespace Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter
