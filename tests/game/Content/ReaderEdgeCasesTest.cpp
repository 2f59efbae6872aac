// One table of edge cases run against every reader of outside data: wrong JSON types for every kind of
// field, out-of-range and non-finite numbers, deep nesting, huge texts and paths leaving their folder.
// Whatever a file holds, a reader never throws; it names the file (and the field, where there is one);
// a strict reader refuses the file, a tolerant one (the save, the static data, the audio files) goes on
// with what it could use.
#include "support/AssetTestTypes.h"
#include "support/TempContent.h"

#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"
#include "Code/Infrastructure/Services/Sound/SoundEventCatalog.h"
#include "Code/Infrastructure/StaticData/GameStaticDataReader.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/tilemap/TileMapData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::assets::DataErrors;
using nlohmann::json;

enum class Kind { Int, Float, Bool, String, Path };

struct Slot {
    std::string pointer; // where in the base document (a JSON pointer)
    std::string field;   // how the reader names that place
    Kind kind;
    bool nullMeansNone = false;
};

struct Outcome {
    bool accepted = false;
    std::string errors; // everything the reader reported
};

struct Reader {
    std::string name;
    std::string file; // every report names it
    bool tolerant;
    std::string base;
    std::vector<Slot> slots;
    std::function<Outcome(const std::string& text)> read;
};

// Runs the reader and turns anything it throws into a test failure.
Outcome ReadGuarded(const Reader& r, const std::string& text, const std::string& what) {
    try {
        return r.read(text);
    } catch (const std::exception& e) {
        ADD_FAILURE() << r.name << " threw on " << what << ": " << e.what();
    } catch (...) {
        ADD_FAILURE() << r.name << " threw on " << what;
    }
    return {};
}

Outcome FromErrors(bool accepted, const DataErrors& errors) { return {accepted, errors.Text()}; }

// Reports written to the log by the readers that log instead of returning errors.
Outcome FromLog(bool accepted, const engine::LogCapture& log) {
    Outcome o{accepted, ""};
    for (const auto& e : log.Entries())
        if (e.level != engine::LogLevel::Information) o.errors += e.text + "\n";
    return o;
}

const std::string NEW_RECORD =
    R"({"PlayerSettings":{"soundVolume":1.0,"musicVolume":1.0,"ambienceVolume":1.0,"sfxVolume":1.0},)"
    R"("LevelProgress":{"_unlockedLevel":-1,"_randomLevelMode":false,"_levelNumber":1,"_lastSavedLevel":2,)"
    R"("_battleNumber":1,"_sessionNumber":0,"_coinsCollected":0,"_nailPullers":0,"_extraNails":0,)"
    R"("_cumulativeMinute":0}})";

std::vector<Reader> Readers(engine::input::InputSystem& input, const assettest::TempContent& content,
                            const engine::assets::ComponentRegistry& registry) {
    using Tamblor::Code::Extensions::Utils;
    using Tamblor::Code::Infrastructure::Services::Sound::SoundEventCatalog;
    using Tamblor::Code::Infrastructure::StaticData::GameStaticDataReader;
    std::vector<Reader> readers;
    readers.push_back({"Tiled map",
                       "Edge.tmj",
                       false,
                       R"({"width":2,"height":1,"tilewidth":16,"tileheight":16,"infinite":false,
                           "tilesets":[{"firstgid":1,"tilecount":1,"tilewidth":16,"tileheight":16,"name":"g"}],
                           "layers":[{"name":"Ground","type":"tilelayer","width":2,"height":1,"encoding":"csv","data":[1,0]},
                                     {"name":"Objects","type":"objectgroup","objects":[{"id":1,"class":"Crate","x":0,"y":0,"width":16,"height":16}]}]})",
                       {{"/width", "width", Kind::Int},
                        {"/infinite", "infinite", Kind::Bool},
                        {"/layers/0/encoding", "layers[0].encoding", Kind::String},
                        {"/layers/0/data/0", "layers[0].data[0]", Kind::Int},
                        {"/layers/1/objects/0/x", "layers[1].objects[0].x", Kind::Float},
                        {"/tilesets/0/source", "tilesets[0].source", Kind::Path}},
                       [](const std::string& text) {
                           DataErrors errors;
                           auto map =
                               engine::tilemap::TileMapData::Parse(text, "/nonexistent/edge/Edge.tmj", {}, errors);
                           return FromErrors(map.has_value(), errors);
                       }});
    readers.push_back({"animator",
                       "edge-animator.json",
                       false,
                       R"({"parameters":[{"name":"p","type":"float","default":0.5}],
                           "layers":[{"name":"Base","states":[{"name":"A","frames":["x"],"fps":12,"loop":true}]}]})",
                       {{"/layers/0/states/0/fps", "layers[0].states[0].fps", Kind::Float},
                        {"/layers/0/states/0/loop", "layers[0].states[0].loop", Kind::Bool},
                        {"/layers/0/states/0/name", "layers[0].states[0].name", Kind::String},
                        {"/layers/0/name", "layers[0].name", Kind::String}},
                       [](const std::string& text) {
                           DataErrors errors;
                           auto c = engine::animation::AnimatorController::Parse(text, "edge-animator.json", errors);
                           return FromErrors(c != nullptr, errors);
                       }});
    readers.push_back(
        {"input actions",
         "edge.inputactions",
         false,
         R"({"name":"T","maps":[{"name":"M","actions":[{"name":"A","type":"Button","initialStateCheck":false}],
                           "bindings":[{"name":"","path":"<Keyboard>/e","action":"A"}]}]})",
         {{"/maps/0/actions/0/initialStateCheck", "maps[0].actions[0].initialStateCheck", Kind::Bool},
          {"/maps/0/actions/0/name", "maps[0].actions[0].name", Kind::String},
          {"/maps/0/bindings/0/path", "maps[0].bindings[0].path", Kind::String}},
         [&input](const std::string& text) {
             DataErrors errors;
             auto asset = engine::input::InputActionAsset::FromJson(input, text, "edge.inputactions", errors);
             return FromErrors(asset != nullptr, errors);
         }});
    readers.push_back({"replay",
                       "edge.jsonl",
                       false,
                       R"({"frame":1,"type":"keydown","scancode":79,"key":1073741903,"repeat":false})",
                       {{"/frame", "frame", Kind::Int},
                        {"/scancode", "scancode", Kind::Int},
                        {"/key", "key", Kind::Int},
                        {"/repeat", "repeat", Kind::Bool},
                        {"/type", "type", Kind::String}},
                       [](const std::string& text) {
                           DataErrors errors;
                           auto events = engine::input::InputRecordingFormat::Parse(text, "edge.jsonl", errors);
                           return FromErrors(events.has_value(), errors);
                       }});
    readers.push_back({"collision layers",
                       "edge-layers.json",
                       false,
                       R"({"layers":["Default","Player"],"ignore":[["Default","Player"]]})",
                       {{"/layers/1", "layers[1]", Kind::String}},
                       [](const std::string& text) {
                           DataErrors errors;
                           auto m = engine::physics::CollisionMatrix::Parse(text, "edge-layers.json", errors);
                           return FromErrors(m.has_value(), errors);
                       }});
    readers.push_back({"template",
                       "templates/Edge.json",
                       false,
                       R"({"name":"Edge","components":[{"type":"Mover","fields":{"_speed":1.5,"_count":2,"_loop":true,
                           "_label":"a","_spawn":"Spawned"}}]})",
                       {{"/components/0/fields/_speed", "components[0].fields._speed", Kind::Float},
                        {"/components/0/fields/_count", "components[0].fields._count", Kind::Int},
                        {"/components/0/fields/_loop", "components[0].fields._loop", Kind::Bool},
                        {"/components/0/fields/_label", "components[0].fields._label", Kind::String},
                        {"/components/0/fields/_spawn", "components[0].fields._spawn", Kind::Path, true}},
                       [&content, &registry](const std::string& text) {
                           content.Write("templates/Edge.json", text);
                           engine::assets::ContentRoot root(content.dir);
                           engine::assets::TemplateLibrary library(root, registry, "templates");
                           DataErrors errors;
                           auto t = library.Get("Edge", errors);
                           return FromErrors(t != nullptr, errors);
                       }});
    readers.push_back(
        {"save record",
         "PlayerProgress",
         true,
         NEW_RECORD,
         {{"/LevelProgress/_coinsCollected", "LevelProgress._coinsCollected", Kind::Int},
          {"/LevelProgress/_randomLevelMode", "LevelProgress._randomLevelMode", Kind::Bool},
          {"/PlayerSettings/sfxVolume", "PlayerSettings.sfxVolume", Kind::Float}},
         [](const std::string& text) {
             DataErrors errors;
             auto p = Utils::ToDeserialized<Tamblor::Code::Infrastructure::Services::SaveLoadService::PlayerProgress>(
                 text, &errors);
             return FromErrors(p.has_value(), errors);
         }});
    readers.push_back({"static data",
                       "edge-static.json",
                       true,
                       R"({"_windows":[{"ID":"Win","Window":"Windows/Win"}],"_balanceStaticData":{"_nailCost":3},
                           "_mapRotatorStaticData":{"_rotateTime":0.15}})",
                       {{"/_balanceStaticData/_nailCost", "_balanceStaticData._nailCost", Kind::Int},
                        {"/_mapRotatorStaticData/_rotateTime", "_mapRotatorStaticData._rotateTime", Kind::Float},
                        {"/_windows/0/Window", "_windows[0].Window", Kind::Path, true}},
                       [](const std::string& text) {
                           DataErrors errors;
                           GameStaticDataReader::Read(text, "edge-static.json", errors);
                           return FromErrors(true, errors);
                       }});
    readers.push_back({"sound bank",
                       "edge-bank.json",
                       true,
                       R"({"buses":["bus:/Music"],"events":{"event:/A":{"bus":"bus:/Music","loop":false,"volume":1,
                           "sounds":["jump.wav"]}}})",
                       {{"/events/event:~1A/volume", "events.event:/A.volume", Kind::Float},
                        {"/events/event:~1A/loop", "events.event:/A.loop", Kind::Bool},
                        {"/events/event:~1A/bus", "events.event:/A.bus", Kind::String},
                        {"/events/event:~1A/sounds/0", "events.event:/A.sounds[0]", Kind::Path}},
                       [](const std::string& text) {
                           engine::LogCapture log;
                           engine::audio::SoundBank bank;
                           const bool ok =
                               bank.LoadFromText(text, "edge-bank.json", std::string(TAMBLOR_GENERATED_DIR) + "/audio");
                           return FromLog(ok, log);
                       }});
    readers.push_back(
        {"blueprint writer",
         "Edge.tmj",
         false,
         R"({"width":2,"height":1,"nextobjectid":3,"layers":[{"id":1,"name":"BlueprintLayout","type":"objectgroup",
                           "objects":[{"id":2,"class":"Crate","x":16,"y":0,"width":16,"height":16,
                                       "properties":[{"name":"kind","type":"string","value":"Red"}]}]}]})",
         {{"/layers/0/objects/0/x", "layer \"BlueprintLayout\" objects[0].x", Kind::Float},
          {"/layers/0/objects/0/properties/0/value", "layer \"BlueprintLayout\" objects[0] property \"kind\"",
           Kind::String}},
         [](const std::string& text) {
             auto r = Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter::WriteBlueprint(text, "Edge.tmj");
             return Outcome{r.ok, r.error};
         }});
    readers.push_back({"sound catalog",
                       "edge-catalog.json",
                       true,
                       R"({"_ambience":"event:/A","_music":"event:/M","_comicsMusic":"event:/C","_winSound":"event:/W",
                           "_loseSound":"event:/L"})",
                       {{"/_music", "_music", Kind::String}},
                       [](const std::string& text) {
                           engine::LogCapture log;
                           SoundEventCatalog::FromText(text, "edge-catalog.json");
                           return FromLog(true, log);
                       }});
    return readers;
}

// Values of the wrong JSON type for a kind of field.
std::vector<std::string> WrongTypes(const Slot& slot) {
    std::vector<std::string> out;
    for (const std::string v : {"\"x\"", "1.5", "true", "null", "[]", "{}"}) {
        const bool fits = (v == "\"x\"" && (slot.kind == Kind::String || slot.kind == Kind::Path)) ||
                          (v == "1.5" && slot.kind == Kind::Float) || (v == "true" && slot.kind == Kind::Bool) ||
                          (v == "null" && slot.nullMeansNone);
        if (!fits) out.push_back(v);
    }
    return out;
}

std::vector<std::string> OutOfRange(Kind kind) {
    if (kind == Kind::Int) return {"9.3e18", "-9.3e18", "-99999999999", "1e300", "4.5e15"};
    if (kind == Kind::Float) return {"1e300", "-1e300"};
    return {};
}

std::vector<std::string> Escaping(Kind kind) {
    if (kind != Kind::Path) return {};
    return {R"("../../etc/passwd")", R"("/etc/passwd")", R"("a\\b")", R"("C:/Windows")", R"("sub/../../x")"};
}

// The base document with one value replaced by raw JSON text (which may be invalid on purpose).
std::string WithValue(const std::string& base, const std::string& pointer, const std::string& raw) {
    json doc = json::parse(base);
    doc[json::json_pointer(pointer)] = "@@VALUE@@";
    std::string text = doc.dump();
    text.replace(text.find("\"@@VALUE@@\""), 11, raw);
    return text;
}

} // namespace

TEST(ReaderEdgeCases, EveryReaderNamesWhatItCannotUseAndNeverThrows) {
    engine::World world;
    auto& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
    assettest::TempContent content;
    content.Write("templates/Spawned.json", R"({"name":"Spawned"})");
    engine::assets::ComponentRegistry registry;
    registry.Register<assettest::Sprite>("Sprite");
    registry.Register<assettest::Mover>("Mover");
    engine::LogCapture quiet;

    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const std::string huge = "\"" + std::string(9u << 20, 'x') + "\"";
    size_t cases = 0;
    for (const Reader& r : Readers(input, content, registry)) {
        SCOPED_TRACE(r.name);
        const Outcome good = ReadGuarded(r, r.base, "the base document");
        ASSERT_TRUE(good.accepted) << good.errors;
        ASSERT_TRUE(good.errors.empty()) << good.errors;
        for (const Slot& slot : r.slots) {
            std::vector<std::string> fieldCases = WrongTypes(slot);
            for (auto& v : OutOfRange(slot.kind)) fieldCases.push_back(v);
            for (auto& v : Escaping(slot.kind)) fieldCases.push_back(v);
            // Problems of a field are named with the field.
            for (const std::string& value : fieldCases) {
                const std::string what = slot.field + " = " + value;
                const Outcome o = ReadGuarded(r, WithValue(r.base, slot.pointer, value), what);
                EXPECT_NE(o.errors.find(r.file), std::string::npos) << what << "\n" << o.errors;
                EXPECT_NE(o.errors.find(slot.field), std::string::npos) << what << "\n" << o.errors;
                EXPECT_EQ(o.accepted, r.tolerant) << what << "\n" << o.errors;
                ++cases;
            }
            // Problems of the whole text are named with the file; no reader gets to see a value.
            for (const std::string& value : {std::string("1e999"), std::string("-1e999"), deep, huge}) {
                const std::string what =
                    slot.field + " = " + value.substr(0, 12) + "... (" + std::to_string(value.size()) + " bytes)";
                const Outcome o = ReadGuarded(r, WithValue(r.base, slot.pointer, value), what);
                EXPECT_NE(o.errors.find(r.file), std::string::npos) << what << "\n" << o.errors.substr(0, 300);
                if (!r.tolerant || r.name == "save record") {
                    EXPECT_FALSE(o.accepted) << what;
                }
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 300u);
}
