#pragma once
#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonCursor.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::assets {

/// What a field compiler may ask of the loader: other templates, by name.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// The named template, or nullptr after reporting at `where` why it cannot be had.
    virtual TemplatePtr LoadTemplate(const std::string& name, const JsonCursor& where) = 0;
};

/// One content field of a component type.
struct FieldInfo {
    std::string name;
    /// Reads the field's JSON at load time into `out`; reports at the cursor and returns false on bad data.
    std::function<bool(const JsonCursor& value, FieldValue& out, FieldContext& context)> compile;
};

/// A registered component type: how to make one and which fields content may set.
struct ComponentInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view field) const;
};

/// Describes the fields of T. A component usually describes itself, so private fields stay private:
///     static void DescribeFields(engine::assets::ComponentType<Spawner>& type) {
///         type.Field("_speed", &Spawner::_speed).Field("_ease", &Spawner::_ease, EASE_NAMES);
///     }
template <class T> class ComponentType {
public:
    explicit ComponentType(ComponentInfo& info) : _info(info) {}

    /// A plain field: bool, int, float, std::string, Vec2, Vec3, or a std::vector of those.
    template <class V>
        requires ValueParser<V>::SUPPORTED
    ComponentType& Field(std::string name, V T::*member) {
        return Add(std::move(name), [member](const JsonCursor& value, FieldValue& out, FieldContext&) {
            auto parsed = ValueParser<V>::Parse(value);
            if (!parsed) return false;
            out.set = [member, v = std::move(*parsed)](Component& c) { static_cast<T&>(c).*member = v; };
            return true;
        });
    }

    /// An enumeration, written in content by name.
    template <class E>
        requires std::is_enum_v<E>
    ComponentType& Field(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
        return Add(std::move(name),
                   [member, names = std::move(names)](const JsonCursor& value, FieldValue& out, FieldContext&) {
                       auto parsed = ParseEnum(value, names);
                       if (!parsed) return false;
                       out.set = [member, v = *parsed](Component& c) { static_cast<T&>(c).*member = v; };
                       return true;
                   });
    }

    /// A node of the same template (or scene), by path: "Body/Sprite"; "" is the scope's root; null is none.
    ComponentType& Field(std::string name, Handle<Node> T::*member) {
        return AddReference(std::move(name), false, [member](Component& c, const std::vector<Node*>& nodes) {
            static_cast<T&>(c).*member = nodes.front();
            return std::string();
        });
    }
    ComponentType& Field(std::string name, Node* T::*member) {
        return AddReference(std::move(name), false, [member](Component& c, const std::vector<Node*>& nodes) {
            static_cast<T&>(c).*member = nodes.front();
            return std::string();
        });
    }
    /// A component (or interface) on a node of the same template, by the node's path.
    template <class C>
        requires(std::is_class_v<C> && !std::is_same_v<C, Node>)
    ComponentType& Field(std::string name, C* T::*member) {
        return AddReference(std::move(name), false, [member](Component& c, const std::vector<Node*>& nodes) {
            C* found = nullptr;
            std::string error = FindOn<C>(nodes.front(), found);
            static_cast<T&>(c).*member = found;
            return error;
        });
    }
    template <class C>
        requires(std::is_base_of_v<Component, C>)
    ComponentType& Field(std::string name, Handle<C> T::*member) {
        return AddReference(std::move(name), false, [member](Component& c, const std::vector<Node*>& nodes) {
            C* found = nullptr;
            std::string error = FindOn<C>(nodes.front(), found);
            static_cast<T&>(c).*member = Handle<C>(found);
            return error;
        });
    }
    /// A list of nodes, by paths.
    ComponentType& Field(std::string name, std::vector<Handle<Node>> T::*member) {
        return AddReference(std::move(name), true, [member](Component& c, const std::vector<Node*>& nodes) {
            auto& list = static_cast<T&>(c).*member;
            list.assign(nodes.begin(), nodes.end());
            return std::string();
        });
    }
    /// A list of components (or interfaces), by their nodes' paths.
    template <class C>
        requires(std::is_class_v<C> && !std::is_same_v<C, Node>)
    ComponentType& Field(std::string name, std::vector<C*> T::*member) {
        return AddReference(std::move(name), true, [member](Component& c, const std::vector<Node*>& nodes) {
            auto& list = static_cast<T&>(c).*member;
            list.clear();
            std::string error;
            for (Node* n : nodes) {
                C* found = nullptr;
                std::string e = FindOn<C>(n, found);
                if (error.empty()) error = e;
                list.push_back(found);
            }
            return error;
        });
    }
    /// Another object template, by name (e.g. what a spawner makes).
    ComponentType& Field(std::string name, TemplatePtr T::*member) {
        return Add(std::move(name), [member](const JsonCursor& value, FieldValue& out, FieldContext& context) {
            if (value.IsNull()) return true;
            auto templateName = value.AsString();
            if (!templateName) return false;
            TemplatePtr loaded = context.LoadTemplate(*templateName, value);
            if (!loaded) return false;
            out.set = [member, loaded](Component& c) { static_cast<T&>(c).*member = loaded; };
            return true;
        });
    }

    /// A list of object templates, by name (e.g. the variants a spawner picks from).
    ComponentType& Field(std::string name, std::vector<TemplatePtr> T::*member) {
        return Add(std::move(name), [member](const JsonCursor& value, FieldValue& out, FieldContext& context) {
            if (value.IsNull()) return true;
            if (!value.IsArray()) return value.Fail("expected a list of template names");
            std::vector<TemplatePtr> loaded;
            for (size_t i = 0; i < value.Size(); ++i) {
                JsonCursor item = value.At(i);
                auto templateName = item.AsString();
                if (!templateName) return false;
                TemplatePtr one = context.LoadTemplate(*templateName, item);
                if (!one) return false;
                loaded.push_back(std::move(one));
            }
            out.set = [member, loaded](Component& c) { static_cast<T&>(c).*member = loaded; };
            return true;
        });
    }

private:
    ComponentType& Add(std::string name, decltype(FieldInfo::compile) compile) {
        _info.fields.push_back(FieldInfo{std::move(name), std::move(compile)});
        return *this;
    }
    ComponentType& AddReference(std::string name, bool list,
                                std::function<std::string(Component&, const std::vector<Node*>&)> setter) {
        return Add(std::move(name),
                   [list, setter = std::move(setter)](const JsonCursor& value, FieldValue& out, FieldContext&) {
                       if (!ReadPaths(value, list, out.paths)) return false;
                       out.setReferences = setter;
                       return true;
                   });
    }
    template <class C> static std::string FindOn(Node* node, C*& found) {
        if (!node) return {};
        found = node->GetComponent<C>();
        if (!found) return "node '" + node->Path() + "' has no such component";
        return {};
    }

    ComponentInfo& _info;
};

/// Component types by the names content uses. One registry per game, handed to the loaders.
class ComponentRegistry {
public:
    /// Registers T under a name; T's static DescribeFields(ComponentType<T>&), if any, adds its fields.
    template <class T> ComponentType<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_default_constructible_v<T>, "content components are default-constructible");
        ComponentInfo& info = Add(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
        ComponentType<T> type(info);
        if constexpr (requires { T::DescribeFields(type); }) T::DescribeFields(type);
        return type;
    }
    const ComponentInfo* Find(std::string_view name) const;
    size_t Count() const { return _types.size(); }

private:
    ComponentInfo& Add(std::string name, std::function<std::unique_ptr<Component>()> create);
    std::unordered_map<std::string, std::unique_ptr<ComponentInfo>> _types;
};

} // namespace engine::assets
