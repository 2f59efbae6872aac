#include "engine/animation/AnimatorController.h"

#include "engine/assets/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine::animation {

int32_t StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

int AnimatorLayer::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path, std::string& error) {
    assets::DataErrors errors;
    auto text = assets::JsonReader::ReadText(path, path, errors, MAX_FILE_BYTES);
    if (!text) {
        error = errors.Text();
        return nullptr;
    }
    return Parse(*text, path, error);
}

namespace {

using Json = nlohmann::json;

struct Reader {
    const std::string& source;
    std::string& error;
    bool Fail(const std::string& field, const std::string& why) {
        error = "animator '" + source + "': field '" + field + "' " + why;
        return false;
    }
    bool Number(const Json& obj, const char* key, float& out, const std::string& field) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number() || !std::isfinite(it->get<double>())) return Fail(field + "." + key, "must be a number");
        out = it->get<float>();
        return true;
    }
    bool Flag(const Json& obj, const char* key, bool& out, const std::string& field) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(field + "." + key, "must be true or false");
        out = it->get<bool>();
        return true;
    }
    bool Text(const Json& obj, const char* key, std::string& out, const std::string& field) {
        auto it = obj.find(key);
        if (it == obj.end() || !it->is_string() || it->get<std::string>().empty())
            return Fail(field + "." + key, "must be a non-empty string");
        out = it->get<std::string>();
        return true;
    }
};

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& source,
                                                                    std::string& error) {
    assets::DataErrors errors;
    auto parsed = assets::JsonReader::Parse(text, source, errors, {MAX_FILE_BYTES, MAX_DEPTH});
    if (!parsed) {
        error = errors.Text();
        return nullptr;
    }
    const Json& doc = *parsed;
    Reader rd{source, error};
    auto c = std::make_shared<AnimatorController>();
    c->_source = source;
    if (!doc.is_object()) return rd.Fail("(root)", "is not an object"), nullptr;

    if (auto ps = doc.find("parameters"); ps != doc.end()) {
        if (!ps->is_array()) return rd.Fail("parameters", "must be an array"), nullptr;
        for (size_t i = 0; i < ps->size(); ++i) {
            const Json& p = (*ps)[i];
            std::string field = "parameters[" + std::to_string(i) + "]";
            if (!p.is_object()) return rd.Fail(field, "must be an object"), nullptr;
            AnimatorParameter param;
            std::string type;
            if (!rd.Text(p, "name", param.name, field) || !rd.Text(p, "type", type, field)) return nullptr;
            if (type == "bool") param.type = ParameterType::Bool;
            else if (type == "float") param.type = ParameterType::Float;
            else if (type == "trigger") param.type = ParameterType::Trigger;
            else return rd.Fail(field + ".type", "must be bool, float or trigger"), nullptr;
            if (auto d = p.find("default"); d != p.end()) {
                if (d->is_boolean()) param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
                else if (d->is_number() && std::isfinite(d->get<double>())) param.defaultValue = d->get<float>();
                else return rd.Fail(field + ".default", "must be a number or true/false"), nullptr;
            }
            param.hash = StringToHash(param.name);
            if (c->FindParameter(param.hash) >= 0) return rd.Fail(field + ".name", "repeats '" + param.name + "'"), nullptr;
            c->_parameters.push_back(std::move(param));
        }
    }

    auto ls = doc.find("layers");
    if (ls == doc.end() || !ls->is_array() || ls->empty()) return rd.Fail("layers", "must be a non-empty array"), nullptr;
    for (size_t li = 0; li < ls->size(); ++li) {
        const Json& l = (*ls)[li];
        std::string lf = "layers[" + std::to_string(li) + "]";
        if (!l.is_object()) return rd.Fail(lf, "must be an object"), nullptr;
        AnimatorLayer layer;
        layer.name = l.value("name", "Base Layer");
        auto ss = l.find("states");
        if (ss == l.end() || !ss->is_array() || ss->empty()) return rd.Fail(lf + ".states", "must be a non-empty array"), nullptr;
        for (size_t si = 0; si < ss->size(); ++si) {
            const Json& s = (*ss)[si];
            std::string sf = lf + ".states[" + std::to_string(si) + "]";
            if (!s.is_object()) return rd.Fail(sf, "must be an object"), nullptr;
            AnimatorState st;
            if (!rd.Text(s, "name", st.name, sf) || !rd.Number(s, "fps", st.fps, sf) ||
                !rd.Number(s, "speed", st.speed, sf) || !rd.Flag(s, "loop", st.loop, sf))
                return nullptr;
            if (!(st.fps > 0) || st.fps > 1000) return rd.Fail(sf + ".fps", "must be between 0 and 1000"), nullptr;
            if (!(st.speed >= 0)) return rd.Fail(sf + ".speed", "must not be negative"), nullptr;
            auto fs = s.find("frames");
            if (fs == s.end() || !fs->is_array() || fs->empty()) return rd.Fail(sf + ".frames", "must be a non-empty array"), nullptr;
            for (auto& f : *fs) {
                if (!f.is_string()) return rd.Fail(sf + ".frames", "must hold sprite names"), nullptr;
                st.frames.push_back(f.get<std::string>());
            }
            st.hash = StringToHash(st.name);
            if (layer.FindState(st.hash) >= 0) return rd.Fail(sf + ".name", "repeats '" + st.name + "'"), nullptr;
            layer.states.push_back(std::move(st));
        }
        if (auto d = l.find("defaultState"); d != l.end()) {
            if (!d->is_string() || (layer.defaultState = layer.FindState(StringToHash(d->get<std::string>()))) < 0)
                return rd.Fail(lf + ".defaultState", "must name one of the layer's states"), nullptr;
        }
        if (auto ts = l.find("transitions"); ts != l.end()) {
            if (!ts->is_array()) return rd.Fail(lf + ".transitions", "must be an array"), nullptr;
            for (size_t ti = 0; ti < ts->size(); ++ti) {
                const Json& t = (*ts)[ti];
                std::string tf = lf + ".transitions[" + std::to_string(ti) + "]";
                if (!t.is_object()) return rd.Fail(tf, "must be an object"), nullptr;
                AnimatorTransition tr;
                std::string from, to;
                if (!rd.Text(t, "from", from, tf) || !rd.Text(t, "to", to, tf)) return nullptr;
                tr.from = from == "Any" ? -1 : layer.FindState(StringToHash(from));
                tr.to = layer.FindState(StringToHash(to));
                if (from != "Any" && tr.from < 0) return rd.Fail(tf + ".from", "names no state ('" + from + "')"), nullptr;
                if (tr.to < 0) return rd.Fail(tf + ".to", "names no state ('" + to + "')"), nullptr;
                if (t.contains("exitTime")) {
                    tr.hasExitTime = true;
                    if (!rd.Number(t, "exitTime", tr.exitTime, tf)) return nullptr;
                }
                if (!rd.Number(t, "duration", tr.duration, tf) ||
                    !rd.Flag(t, "canTransitionToSelf", tr.canTransitionToSelf, tf))
                    return nullptr;
                if (tr.duration < 0 || tr.exitTime < 0) return rd.Fail(tf, "has a negative time"), nullptr;
                if (auto cs = t.find("conditions"); cs != t.end()) {
                    if (!cs->is_array()) return rd.Fail(tf + ".conditions", "must be an array"), nullptr;
                    for (size_t ci = 0; ci < cs->size(); ++ci) {
                        const Json& cj = (*cs)[ci];
                        std::string cf = tf + ".conditions[" + std::to_string(ci) + "]";
                        if (!cj.is_object()) return rd.Fail(cf, "must be an object"), nullptr;
                        TransitionCondition cond;
                        std::string pname, mode = "if";
                        if (!rd.Text(cj, "parameter", pname, cf)) return nullptr;
                        cond.parameter = c->FindParameter(StringToHash(pname));
                        if (cond.parameter < 0) return rd.Fail(cf + ".parameter", "names no parameter ('" + pname + "')"), nullptr;
                        if (cj.contains("mode") && !rd.Text(cj, "mode", mode, cf)) return nullptr;
                        if (mode == "if") cond.mode = ConditionMode::If;
                        else if (mode == "ifNot") cond.mode = ConditionMode::IfNot;
                        else if (mode == "greater") cond.mode = ConditionMode::Greater;
                        else if (mode == "less") cond.mode = ConditionMode::Less;
                        else return rd.Fail(cf + ".mode", "must be if, ifNot, greater or less"), nullptr;
                        if (!rd.Number(cj, "threshold", cond.threshold, cf)) return nullptr;
                        ParameterType pt = c->_parameters[static_cast<size_t>(cond.parameter)].type;
                        bool numeric = cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less;
                        if (numeric != (pt == ParameterType::Float))
                            return rd.Fail(cf + ".mode", "does not suit the parameter's type"), nullptr;
                        tr.conditions.push_back(cond);
                    }
                }
                if (!tr.hasExitTime && tr.conditions.empty())
                    return rd.Fail(tf, "needs conditions or an exit time"), nullptr;
                layer.transitions.push_back(std::move(tr));
            }
        }
        c->_layers.push_back(std::move(layer));
    }
    return c;
}

} // namespace engine::animation
