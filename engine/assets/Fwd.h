#pragma once
// Forward declarations of the assets module.
namespace engine::assets {
struct DataError;
class DataErrors;
class JsonCursor;
class JsonReader;
class ContentRoot;
struct ComponentInfo;
struct FieldInfo;
class ComponentRegistry;
template <class T> class ComponentType;
struct NodeData;
struct ComponentData;
class ObjectTemplate;
class TemplateLoader;
class TemplateLibrary;
class TemplateInstantiator;
} // namespace engine::assets
