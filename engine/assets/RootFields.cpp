/*
 * Lets data outside a template set fields on the root of an object made from it. ReadRootField
 * checks a value once against the template's component types and stores it with a component index;
 * ApplyRootFields later replays the stored setters on an instance. The index ties the two
 * together, so the instance's root must hold its components in the template's order.
 */
#include "engine/assets/RootFields.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonCursor.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Node.h"

namespace engine::assets {
namespace {

// Passes template names met while a field compiles on to the library, with the cursor, so that a
// failed load is reported at the value that asked for it.
class LibraryContext final : public FieldContext {
public:
    explicit LibraryContext(TemplateLibrary& templates) : _templates(templates) {}
    TemplatePtr LoadTemplate(const std::string& name, const JsonCursor& where) override {
        return _templates.GetFor(name, where);
    }

private:
    TemplateLibrary& _templates;
};

} // namespace

RootFieldRead ReadRootField(const ObjectTemplate& objectTemplate, const std::string& name, const JsonCursor& value,
                            TemplateLibrary& templates, std::vector<RootField>& out) {
    const auto& components = objectTemplate.Root().components;
    for (size_t i = 0; i < components.size(); ++i) {
        // The first component that knows the name settles the outcome: if the value is invalid for
        // it, later components with a field of the same name are not tried.
        const FieldInfo* info = components[i].info ? components[i].info->FindField(name) : nullptr;
        if (!info) continue;
        RootField field{i, {}};
        field.value.name = name;
        LibraryContext context(templates);
        if (!info->compile(value, field.value, context)) return RootFieldRead::Invalid;
        // Whether a field is a reference shows only after compile has filled in the setters, hence
        // the check here; out is still untouched at this point.
        if (field.value.setReferences) {
            value.Fail("a map property cannot name a node");
            return RootFieldRead::Invalid;
        }
        out.push_back(std::move(field));
        return RootFieldRead::Read;
    }
    return RootFieldRead::NoSuchField;
}

void ApplyRootFields(Node& root, const std::vector<RootField>& fields) {
    for (const RootField& field : fields)
        if (field.component < root.Components().size() && field.value.set)
            field.value.set(*root.Components()[field.component]);
}

} // namespace engine::assets
