#pragma once
#include "engine/assets/ObjectTemplate.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::assets {

class JsonCursor;
class TemplateLibrary;

/// A content field for one component on a template's root, read from outside the template (a map
/// object's custom property sets a field of the object made from it).
struct RootField {
    size_t component = 0; // index among the root's components
    FieldValue value;
};

enum class RootFieldRead { Read, NoSuchField, Invalid };

/// Reads `value` as the field `name` of the first root component of `objectTemplate` that has such a
/// field and adds it to `out`. Invalid after reporting at `value` (bad value, or a node reference, which
/// has no meaning outside the template); NoSuchField reports nothing. Templates a field names come from
/// `templates`.
RootFieldRead ReadRootField(const ObjectTemplate& objectTemplate, const std::string& name, const JsonCursor& value,
                            TemplateLibrary& templates, std::vector<RootField>& out);

/// Sets the fields on a new instance of the template they were read for.
void ApplyRootFields(Node& root, const std::vector<RootField>& fields);

} // namespace engine::assets
