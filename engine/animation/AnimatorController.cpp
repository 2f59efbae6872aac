/*
 * Builds an immutable controller from JSON, checking everything up front so that playback can
 * index without further tests. Load reads the text and hands it to Parse, which reads the
 * parameters first and then each layer; within a layer, states come before the default state and
 * the transitions. That order matters, because names in conditions and transitions are turned into
 * indices as they are read. The first failure abandons the whole controller and returns nullptr,
 * with details in the caller's errors.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/FieldParsers.h"
#include "engine/assets/JsonReader.h"

namespace engine::animation {

// Bytes are taken as unsigned, so non-ASCII characters hash the same whether or not char is
// signed. The product wraps at 32 bits and the result is then viewed as signed: "a" gives
// 0xE40C292C, which is -468965076.
int32_t StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

// Returns the state's index, or -1 for none. Since -1 in a transition's from means any state,
// callers must test the result before storing it.
int AnimatorLayer::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// The index also addresses the Animator's value table, so parameters must keep their order once
// loaded.
int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

namespace {

using assets::JsonCursor;
using assets::ReadMember;
using assets::RequireMember;

// For names that get hashed or looked up: an empty string is refused just like a missing key.
bool RequireName(const JsonCursor& obj, const char* key, std::string& out) {
    if (!RequireMember(obj, key, out)) return false;
    return !out.empty() || obj.FailAt(key, "must be a non-empty string");
}

// A non-empty array member, reported by its name.
bool NonEmptyArray(const JsonCursor& obj, const char* key) {
    return (obj[key].IsArray() && obj[key].Size() > 0) || obj.FailAt(key, "must be a non-empty array");
}

// The key is required here, so for an optional one the caller tests Has first, as the condition
// mode does. The output changes only when the text matches one of the names.
template <class E>
bool ReadEnumMember(const JsonCursor& obj, const char* key, E& out,
                    const std::vector<std::pair<std::string, E>>& names) {
    if (!obj.Has(key)) return obj.FailAt(key, "missing");
    auto v = assets::ParseEnum(obj[key], names);
    if (v) out = *v;
    return v.has_value();
}

// Fills in the controller that Parse is building. Call Parameters before Layer: conditions are
// resolved through the controller's own parameter list, which is still empty until then.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& c) : _c(c) {}

    bool Parameters(const JsonCursor& doc, std::vector<AnimatorParameter>& out) {
        // Parameters are optional; without them the list stays empty and transitions can rely on
        // exit times alone.
        if (!doc.Has("parameters")) return true;
        const JsonCursor ps = doc["parameters"];
        if (!ps.ExpectArray()) return false;
        for (size_t i = 0; i < ps.Size(); ++i) {
            const JsonCursor p = ps.At(i);
            AnimatorParameter param;
            if (!p.ExpectObject() || !RequireName(p, "name", param.name) ||
                !ReadEnumMember<ParameterType>(p, "type", param.type,
                                               {{"bool", ParameterType::Bool},
                                                {"float", ParameterType::Float},
                                                {"trigger", ParameterType::Trigger}}))
                return false;
            if (p.Has("default")) {
                const JsonCursor d = p["default"];
                // All values are kept as floats, so true becomes 1 and false 0; a default that is
                // not a boolean must read as a number.
                if (d.Value().is_boolean()) {
                    param.defaultValue = *d.AsBool() ? 1.0f : 0.0f;
                } else {
                    auto v = d.AsFloat();
                    if (!v) return false;
                    param.defaultValue = *v;
                }
            }
            param.hash = StringToHash(param.name);
            // Compares hashes, not text, so two different names that collide are refused too.
            // Lookup by hash would only ever reach the first.
            for (auto& other : out)
                if (other.hash == param.hash) return p.FailAt("name", "repeats '" + param.name + "'");
            out.push_back(std::move(param));
        }
        return true;
    }

    // Reads states, then the default state, then transitions, because the last two refer to states
    // by index. At least one state is required, so index 0 is valid when no default is named.
    bool Layer(const JsonCursor& l, AnimatorLayer& layer) {
        layer.name = "Base Layer";
        if (!l.ExpectObject() || !ReadMember(l, "name", layer.name) || !NonEmptyArray(l, "states")) return false;
        const JsonCursor ss = l["states"];
        for (size_t si = 0; si < ss.Size(); ++si) {
            const JsonCursor s = ss.At(si);
            AnimatorState st;
            if (!s.ExpectObject() || !RequireName(s, "name", st.name) || !ReadMember(s, "fps", st.fps) ||
                !ReadMember(s, "speed", st.speed) || !ReadMember(s, "loop", st.loop))
                return false;
            // Written as a negated test so that NaN fails as well. With the non-empty frame list
            // below, this gives each loaded state a length above 0.
            if (!(st.fps > 0) || st.fps > 1000) return s.FailAt("fps", "must be between 0 and 1000");
            // Zero is allowed and holds the state on its frame.
            if (!(st.speed >= 0)) return s.FailAt("speed", "must not be negative");
            if (!NonEmptyArray(s, "frames") || !ReadMember(s, "frames", st.frames)) return false;
            st.hash = StringToHash(st.name);
            // Only states already added are searched, so the later of two equal names is the one
            // reported.
            if (layer.FindState(st.hash) >= 0) return s.FailAt("name", "repeats '" + st.name + "'");
            layer.states.push_back(std::move(st));
        }
        if (l.Has("defaultState")) {
            std::string name;
            if (!ReadMember(l, "defaultState", name)) return false;
            // The name becomes an index, so with states "idle" and "run", "run" gives 1.
            if ((layer.defaultState = layer.FindState(StringToHash(name))) < 0)
                return l.FailAt("defaultState", "must name one of the layer's states");
        }
        if (!l.Has("transitions")) return true;
        const JsonCursor ts = l["transitions"];
        if (!ts.ExpectArray()) return false;
        for (size_t ti = 0; ti < ts.Size(); ++ti) {
            AnimatorTransition tr;
            if (!Transition(ts.At(ti), layer, tr)) return false;
            layer.transitions.push_back(std::move(tr));
        }
        return true;
    }

private:
    bool Transition(const JsonCursor& t, const AnimatorLayer& layer, AnimatorTransition& tr) {
        std::string from, to;
        if (!t.ExpectObject() || !RequireName(t, "from", from) || !RequireName(t, "to", to)) return false;
        // "Any" is a reserved word here: it always means any source, even if a state has that
        // name. A failed lookup also gives -1, so the check below must compare the text to tell
        // the two apart.
        tr.from = from == "Any" ? -1 : layer.FindState(StringToHash(from));
        tr.to = layer.FindState(StringToHash(to));
        if (from != "Any" && tr.from < 0) return t.FailAt("from", "names no state ('" + from + "')");
        if (tr.to < 0) return t.FailAt("to", "names no state ('" + to + "')");
        // The key's presence decides, not its value: "exitTime": 0 counts as an exit time that is
        // met at once, while without the key the field's default of 1 is ignored.
        tr.hasExitTime = t.Has("exitTime");
        if (!ReadMember(t, "exitTime", tr.exitTime) || !ReadMember(t, "duration", tr.duration) ||
            !ReadMember(t, "canTransitionToSelf", tr.canTransitionToSelf))
            return false;
        // A duration of 0 is valid and switches states without a fade.
        if (tr.duration < 0 || tr.exitTime < 0) return t.Fail("has a negative time");
        if (t.Has("conditions")) {
            const JsonCursor cs = t["conditions"];
            if (!cs.ExpectArray()) return false;
            for (size_t ci = 0; ci < cs.Size(); ++ci) {
                const JsonCursor cj = cs.At(ci);
                TransitionCondition cond;
                std::string pname;
                if (!cj.ExpectObject() || !RequireName(cj, "parameter", pname)) return false;
                // Stored as an index, so playback needs no hash search for each condition.
                cond.parameter = _c.FindParameter(StringToHash(pname));
                if (cond.parameter < 0) return cj.FailAt("parameter", "names no parameter ('" + pname + "')");
                // If is the mode when none is given. That suits bools and triggers, while a
                // condition on a float has to name greater or less to pass the check below.
                cond.mode = ConditionMode::If;
                if (cj.Has("mode") && !ReadEnumMember<ConditionMode>(cj, "mode", cond.mode,
                                                                     {{"if", ConditionMode::If},
                                                                      {"ifNot", ConditionMode::IfNot},
                                                                      {"greater", ConditionMode::Greater},
                                                                      {"less", ConditionMode::Less}}))
                    return false;
                if (!ReadMember(cj, "threshold", cond.threshold)) return false;
                ParameterType pt = _c.Parameters()[static_cast<size_t>(cond.parameter)].type;
                bool numeric = cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less;
                // Greater and less go with floats only, if and ifNot with the other types only.
                // For example, greater on a bool compares true with false and is refused, as is
                // ifNot on a float.
                if (numeric != (pt == ParameterType::Float))
                    return cj.FailAt("mode", "does not suit the parameter's type");
                tr.conditions.push_back(cond);
            }
        }
        // An empty condition list counts as fulfilled, so without an exit time such a transition
        // would fire on the first update in its source state.
        if (!tr.hasExitTime && tr.conditions.empty()) return t.Fail("needs conditions or an exit time");
        return true;
    }

    AnimatorController& _c;
};

} // namespace

// The path serves both to open the file and to name it in errors, and becomes the controller's
// Source().
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path,
                                                                   assets::DataErrors& errors) {
    auto text = assets::JsonReader::ReadText(path, path, errors, MAX_FILE_BYTES);
    if (!text) return nullptr;
    return Parse(*text, path, errors);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& source,
                                                                    assets::DataErrors& errors) {
    // Size and nesting depth are limited here as well, so text that did not come through Load
    // obeys the same bounds.
    auto parsed = assets::JsonReader::Parse(text, source, errors, {MAX_FILE_BYTES, MAX_DEPTH});
    if (!parsed) return nullptr;
    const JsonCursor doc(*parsed, source, errors);
    // Writable only while it is being built; callers receive it as const, so many animators can
    // share it.
    auto c = std::make_shared<AnimatorController>();
    c->_source = source;
    if (!doc.ExpectObject()) return nullptr;
    ControllerReader reader(*c);
    if (!reader.Parameters(doc, c->_parameters) || !NonEmptyArray(doc, "layers")) return nullptr;
    const JsonCursor ls = doc["layers"];
    for (size_t li = 0; li < ls.Size(); ++li) {
        AnimatorLayer layer;
        // A layer is added only once it has been read completely.
        if (!reader.Layer(ls.At(li), layer)) return nullptr;
        c->_layers.push_back(std::move(layer));
    }
    return c;
}

// The error string is written only on failure; after a success it still holds whatever the caller
// had in it, so test the returned pointer instead.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path, std::string& error) {
    assets::DataErrors errors;
    auto c = Load(path, errors);
    if (!c) error = errors.Text();
    return c;
}

// Collects errors in a local list and turns them into text only when there is no controller to
// return.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& source,
                                                                    std::string& error) {
    assets::DataErrors errors;
    auto c = Parse(text, source, errors);
    if (!c) error = errors.Text();
    return c;
}

} // namespace engine::animation
