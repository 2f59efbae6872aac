#include "Code/Infrastructure/ComponentModules.h"
#include "Code/Infrastructure/Game.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateLibrary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// Every value of the named fields anywhere in a template.
void Collect(const json& j, const std::set<std::string>& fields, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (fields.count(key) && value.is_string()) out.push_back(value.get<std::string>());
            if (fields.count(key) && value.is_array())
                for (auto& v : value)
                    if (v.is_string()) out.push_back(v.get<std::string>());
            Collect(value, fields, out);
        }
    } else if (j.is_array()) {
        for (auto& v : j) Collect(v, fields, out);
    }
}

} // namespace

TEST(LevelContent, EveryTemplateLoadsAndNamesOnlyPicturesAndAnimatorsThatExist) {
    const fs::path content = TAMBLOR_CONTENT_DIR;
    json atlas = ReadJson(fs::path(TAMBLOR_GENERATED_DIR) / "art/atlas.json");
    ASSERT_TRUE(atlas.contains("sprites"));
    std::set<std::string> animators;
    for (auto& e : fs::directory_iterator(content / "animators")) animators.insert(e.path().stem().string());

    engine::assets::ContentRoot root(content);
    engine::assets::ComponentRegistry registry;
    Tamblor::Code::Infrastructure::RegisterContentComponents(registry);
    engine::assets::TemplateLibrary templates(root, registry, Tamblor::Code::Infrastructure::Game::TEMPLATES_FOLDER);

    size_t checked = 0;
    for (auto& e : fs::recursive_directory_iterator(content / "templates")) {
        if (e.path().extension() != ".json") continue;
        const std::string name = fs::relative(e.path(), content / "templates").replace_extension().generic_string();
        SCOPED_TRACE(name);
        json data = ReadJson(e.path());
        ASSERT_FALSE(data.is_discarded());
        engine::assets::DataErrors errors;
        if (data.contains("nodes"))
            EXPECT_TRUE(templates.LoadScene("templates/" + name + ".json", errors)) << errors.Text();
        else
            EXPECT_TRUE(templates.Get(name, errors)) << errors.Text();
        std::vector<std::string> sprites, controllers;
        Collect(data, {"_sprite", "sprite", "_tiles"}, sprites);
        Collect(data, {"_controller"}, controllers);
        for (auto& s : sprites) EXPECT_TRUE(atlas["sprites"].contains(s)) << "sprite " << s;
        for (auto& c : controllers) EXPECT_TRUE(animators.count(c)) << "animator " << c;
        ++checked;
    }
    EXPECT_GT(checked, 20u);

    // The characters and the tutorial cards the static data names are among them.
    json data = ReadJson(content / "GameStaticData.json");
    std::vector<std::string> named = {data["_playerStaticData"]["_playerTemplate"].get<std::string>(),
                                      data["_enemyStaticData"]["_enemyTemplate"].get<std::string>()};
    for (auto& card : data["_tutorialWindows"]) named.push_back(card["Window"].get<std::string>());
    for (const std::string& name : named) {
        engine::assets::DataErrors errors;
        EXPECT_TRUE(templates.Get(name, errors)) << name << ": " << errors.Text();
    }
}
