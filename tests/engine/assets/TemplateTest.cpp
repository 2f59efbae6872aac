/*
 * Takes templates from JSON text to live nodes and checks what happens on the way. The loader
 * turns text into a template or a list of errors, the library does the same for named files and
 * the templates they refer to, and the instantiator builds nodes, fills references and has the
 * components injected and created. The tests share a fixture with one registry, world and project
 * container; those that need files add a temporary content folder. Test components write to a
 * shared log when asked, which makes the order of injection and creation visible.
 */
#include "support/AssetTestTypes.h"
#include "support/TempContent.h"

#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace engine;
using namespace engine::assets;
using namespace assettest;

namespace {

// The sample behind most loader tests. Its transform is partial on purpose: the missing z of the
// position reads as 0 and the missing y and z of the scale as 1. In _points, "" means the
// template's own root, "Body" a child and null no node. Renaming nodes here also changes the
// expected log entries and the reference checks.
const char* PLAYER = R"({
  "name": "Player",
  "transform": {"position": {"x": 1, "y": 2}, "rotation": 90, "scale": {"x": -1}},
  "components": [
    {"type": "Mover", "fields": {
      "_speed": 2.5, "_count": 3, "_loop": true, "_label": "hero",
      "_offset": {"x": 0.5, "y": -1}, "_home": {"x": 1, "y": 2, "z": 3},
      "_weights": [1, 0.5], "_tags": ["a", "b"], "_ease": "OutQuad",
      "_charactersParent": "Body/Characters", "_sprite": "Body", "_points": ["", "Body", null]}}
  ],
  "children": [
    {"name": "Body", "components": [{"type": "Sprite", "fields": {"_color": "red"}}],
     "children": [{"name": "Characters"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Sprite"}]}
  ]
})";

struct Fixture : ::testing::Test {
    // Declared ahead of the loader, which is built from it; members are initialised in this order.
    ComponentRegistry registry;
    TemplateLoader loader{registry};
    World world;
    di::Container project{nullptr, "project"};
    std::vector<std::string> log;

    Fixture() {
        // The registry has to know the component types before the first Load, since an
        // unregistered type name is an error.
        RegisterTestComponents(registry);
        project.Bind<IClock>().To<Clock>().AsSingle();
        world.SetDefaultInjector(project.MakeInjector());
    }
    ~Fixture() override {
        // These are static pointers that a test may have aimed at this fixture's log. They are
        // reset before the vector is destroyed, or components of a later test would write into
        // freed memory.
        Mover::log = nullptr;
        Sprite::log = nullptr;
    }
    // The name and the path are fixed, so error messages start with
    // "content/templates/Player.json" whatever the text holds.
    TemplatePtr Load(const std::string& text, DataErrors& errors) {
        return loader.LoadTemplateText(text, "Player", "content/templates/Player.json", errors);
    }
};

} // namespace

TEST_F(Fixture, TemplateInstanceGetsItsFieldsAndReferencesIntoItsOwnTree) {
    DataErrors errors;
    TemplatePtr player = Load(PLAYER, errors);
    ASSERT_TRUE(player) << errors.Text();

    Node* parent = world.CreateNode("Level");
    Node* first = TemplateInstantiator::Instantiate(world, *player, {.parent = parent});
    // The position given here replaces the template's (1, 2, 0); the first instance keeps it.
    Node* second = TemplateInstantiator::Instantiate(world, *player, {.parent = parent, .position = Vec3{10, 0, 0}});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_EQ(first->LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(first->LocalRotation(), 90);
    EXPECT_EQ(first->LocalScale(), (Vec3{-1, 1, 1}));
    EXPECT_EQ(second->Position(), (Vec3{10, 0, 0}));

    // Both instances come from one template, so a reference that wrongly led into the first tree
    // would show up on the second pass.
    for (Node* instance : {first, second}) {
        auto* m = instance->GetComponent<Mover>();
        ASSERT_TRUE(m);
        EXPECT_FLOAT_EQ(m->_speed, 2.5f);
        EXPECT_EQ(m->_count, 3);
        EXPECT_TRUE(m->_loop);
        EXPECT_EQ(m->_label, "hero");
        EXPECT_EQ(m->_offset, (Vec2{0.5f, -1}));
        EXPECT_EQ(m->_home, (Vec3{1, 2, 3}));
        EXPECT_EQ(m->_weights, (std::vector<float>{1, 0.5f}));
        EXPECT_EQ(m->_tags, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(m->_ease, Ease::OutQuad);
        // References point into the instance they belong to.
        EXPECT_EQ(m->_charactersParent.Get(), instance->Find("Body/Characters"));
        EXPECT_EQ(m->_sprite, instance->Find("Body")->GetComponent<Sprite>());
        EXPECT_EQ(m->_sprite->_color, "red");
        ASSERT_EQ(m->_points.size(), 3u);
        // The empty path gives the instance's root, and null leaves an empty entry in place, so
        // the list keeps its three elements.
        EXPECT_EQ(m->_points[0].Get(), instance);
        EXPECT_EQ(m->_points[1].Get(), instance->Find("Body"));
        EXPECT_FALSE(m->_points[2]);
        // Recorded during injection from the label and the referenced node's name, which proves
        // that fields and references are filled before a component is injected.
        EXPECT_EQ(m->seenAtInjection, "hero:Characters");
        // An inactive node's components are injected but wait for activation to be created.
        Node* hidden = instance->Find("Hidden");
        EXPECT_FALSE(hidden->IsActiveSelf());
        EXPECT_FALSE(hidden->GetComponent<Sprite>()->IsCreated());
    }
}

TEST_F(Fixture, TemplateComponentsAreInjectedInHierarchyOrderBeforeAnyIsCreated) {
    // Set before instantiation, because injection and creation both happen inside that call.
    Mover::log = &log;
    Sprite::log = &log;
    DataErrors errors;
    TemplatePtr player = Load(PLAYER, errors);
    ASSERT_TRUE(player) << errors.Text();

    Scene& scene = world.CreateScene("Level");
    auto sceneContainer = std::make_shared<di::Container>(&project, "scene");
    di::Container::AttachToScene(scene, sceneContainer);
    std::vector<std::string> atInstallTime;
    // The hook runs once the nodes stand in their scene but before injection. It copies the log at
    // that moment; a copy with entries in it would mean that something was injected too early,
    // before a scene's installers could bind.
    Node* root = TemplateInstantiator::Instantiate(world, *player, {.scene = &scene, .beforeInjection = [&](Node& n) {
                                                                        atInstallTime = log;
                                                                        EXPECT_EQ(n.GetScene(), &scene);
                                                                    }});
    ASSERT_TRUE(root);
    EXPECT_TRUE(atInstallTime.empty()) << "nothing injected before the hook";
    // Parents come before their children in both phases, and the last injection precedes the first
    // creation. "Hidden" is injected but has no "created" entry, because its node is inactive.
    EXPECT_EQ(log, (std::vector<std::string>{"inject:Player", "inject:Body", "inject:Hidden", "created:Player",
                                             "created:Body"}));
}

TEST_F(Fixture, AFactoryContainerInjectsTheInstanceOnceInsteadOfTheScene) {
    Sprite::log = &log;
    DataErrors errors;
    TemplatePtr player = Load(PLAYER, errors);
    ASSERT_TRUE(player) << errors.Text();
    Scene& scene = world.CreateScene("Level");
    auto sceneContainer = std::make_shared<di::Container>(&project, "scene");
    Clock sceneClock;
    // Hides the project's clock for whoever resolves through the scene, so the clock's address
    // tells which container did the injecting.
    sceneContainer->Bind<IClock>().FromInstance(&sceneClock);
    di::Container::AttachToScene(scene, sceneContainer);

    InstantiateOptions viaProject;
    viaProject.scene = &scene;
    // An explicit container takes the place of the scene's own, even though the instance still
    // goes into that scene.
    viaProject.container = &project;
    Node* fromFactory = TemplateInstantiator::Instantiate(world, *player, viaProject);
    Node* fromScene = TemplateInstantiator::Instantiate(world, *player, {.scene = &scene});
    EXPECT_EQ(fromFactory->Find("Body")->GetComponent<Sprite>()->clock, &project.Resolve<IClock>());
    EXPECT_EQ(fromScene->Find("Body")->GetComponent<Sprite>()->clock, &sceneClock);
    // Two instances give two entries. If the factory's instance were injected by the scene as
    // well, there would be three.
    EXPECT_EQ(std::count(log.begin(), log.end(), "inject:Body"), 2) << "once per instance";
}

TEST_F(Fixture, MalformedTemplatesAreRejectedNamingFileAndField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Puts the fields into the third component, so messages must say components[2]; a loader that
    // counted per type would say 1. The "Body" child gives path fields a node that exists.
    auto withMover = [](const std::string& fields) {
        return R"({"name": "P", "components": [{"type": "Sprite"}, {"type": "Mover"}, {"type": "Mover", "fields": {)" +
               fields + R"(}}], "children": [{"name": "Body"}]})";
    };
    const std::string file = "content/templates/Player.json: ";
    // The numbers sit just where a type stops holding them: 1e300 is a valid double but beyond a
    // float, and 9999999999 is beyond a 32-bit int, whose largest value is 2147483647. The hundred
    // nested brackets are valid JSON and fail on depth alone.
    std::vector<Case> cases{
        {withMover(R"("_speed": "fast")"), file + "components[2].fields._speed: expected number"},
        {withMover(R"("_speed": 1e300)"), file + "components[2].fields._speed: number out of range"},
        {withMover(R"("_count": 2.5)"), "components[2].fields._count: expected integer"},
        {withMover(R"("_count": 9999999999)"), "components[2].fields._count: integer out of range"},
        {withMover(R"("_loop": 1)"), "components[2].fields._loop: expected true or false"},
        {withMover(R"("_ease": "Bounce")"), "components[2].fields._ease: expected one of: Linear, OutQuad"},
        {withMover(R"("_weights": [1, "x"])"), "components[2].fields._weights[1]: expected number"},
        {withMover(R"("_home": {"x": "1"})"), "components[2].fields._home.x: expected number"},
        {withMover(R"("_charactersParent": "Body/Missing")"),
         "components[2].fields._charactersParent: no node 'Body/Missing' here"},
        {withMover(R"("_points": "Body")"), "components[2].fields._points: expected array"},
        {withMover(R"("_spawn": "Other")"), "components[2].fields._spawn: template 'Other' cannot be found here"},
        {withMover(R"("_nope": 1)"), "components[2].fields._nope: unknown field of Mover"},
        {R"({"name": "P", "components": [{"type": "Nope"}]})", "components[0].type: unknown component type 'Nope'"},
        {R"({"name": "P", "children": [{"name": "A", "children": [{"nam": "B"}]}]})",
         "children[0].children[0].name: missing"},
        {R"({"name": "A/B"})", "name: a name is not empty and has no '/'"},
        {R"({"name": "P", "transform": {"scale": {"x": true}}})", "transform.scale.x: expected number"},
        {R"({"name": "P", "transform": {"spin": 1}})", "transform.spin: unknown key"},
        {R"({"name": "P", "children": {}})", "children: expected array"},
        {R"([1, 2])", file + "expected object"},
        {R"({"name": "P", )", file + "not valid JSON"},
        {std::string(100, '[') + std::string(100, ']'), file + "nested deeper than 64 levels"},
    };
    for (auto& c : cases) {
        DataErrors errors;
        EXPECT_FALSE(Load(c.text, errors)) << c.text;
        // A search for part of the text, so a case may leave out the file prefix and further
        // errors do not matter.
        EXPECT_NE(errors.Text().find(c.expected), std::string::npos) << c.text << "\n  got: " << errors.Text();
    }
    DataErrors errors;
    EXPECT_FALSE(loader.LoadTemplateText(PLAYER, "P", "big.json", errors, {.maxBytes = 64}));
    // Compared as a whole: the size limit is the sole error, so an oversized text yields no
    // messages about its content.
    EXPECT_EQ(errors.Text(), "big.json: file is larger than 64 bytes");
}

TEST_F(Fixture, MutatedTemplatesNeverCrashTheLoader) {
    // Truncations at every length and seeded byte mutations: each is either rejected with a message or loads
    // and instantiates cleanly.
    const std::string seed = PLAYER;
    // The fixed seed makes a failing mutation come back on the next run.
    std::mt19937 random(1234);
    const std::string alphabet = "{}[]\":,0123456789.-eEtruefalsn /\\_xyz";
    size_t loaded = 0, rejected = 0;
    // A text that loads must also survive instantiation and destruction; one that doesn't must
    // leave an error, so a silent failure counts as a fault too.
    auto feed = [&](const std::string& text) {
        DataErrors errors;
        if (TemplatePtr t = Load(text, errors)) {
            ++loaded;
            Node* n = TemplateInstantiator::Instantiate(world, *t);
            world.Destroy(n);
        } else {
            ++rejected;
            EXPECT_FALSE(errors.Empty());
        }
    };
    LogCapture quiet;
    // Starts with the empty text and ends one character short of the full one.
    for (size_t len = 0; len < seed.size(); ++len) feed(seed.substr(0, len));
    for (int i = 0; i < 3000; ++i) {
        std::string text = seed;
        // One to four edits. Each removes at most 8 characters, so at most 32 go from a much
        // longer seed and the modulo by text.size() below can't divide by zero.
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                // Near the end fewer characters may be left than asked for; erase then stops at
                // the end of the string.
                text.erase(at, 1 + random() % 8);
                break;
            default:
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
                break;
            }
        }
        feed(text);
        // Runs a frame now and then, so that destroyed instances do not wait until the end of the
        // whole run.
        if (i % 100 == 0) world.Tick(0.016f);
    }
    world.Tick(0.016f);
    // Guards the test itself: if one of the two outcomes never occurred, half of it would have
    // checked nothing.
    EXPECT_GT(rejected, 0u);
    EXPECT_GT(loaded, 0u) << "some mutations (inside strings and numbers) stay valid";
}

namespace {

// The order of the members matters: the folder must exist for the content root, and the root for
// the library. Destruction runs the other way, so the folder is deleted last.
struct ContentFixture : Fixture {
    TempContent temp;
    ContentRoot content{temp.dir};
    std::unique_ptr<TemplateLibrary> library = std::make_unique<TemplateLibrary>(content, registry, "templates");

    void Write(const std::string& relative, const std::string& text) { temp.Write(relative, text); }
};

} // namespace

TEST_F(ContentFixture, NestedTemplatesAndScenesResolveReferencesInTheirOwnScope) {
    Write("templates/Crate.json", R"({"name": "Crate", "components": [{"type": "Mover", "fields": {
        "_charactersParent": "Lid", "_label": "crate"}}], "children": [{"name": "Lid"}]})");
    // Both movers here end up at the same Lid by different paths: the outer one says "Inner/Lid"
    // from the spawner's root, while the one inside the crate says "Lid" from its own. The nested
    // node also takes a new name and position from this file.
    Write("templates/Spawner.json", R"({"name": "Spawner", "components": [{"type": "Mover", "fields": {
        "_spawn": "Crate", "_charactersParent": "Inner/Lid"}}],
        "children": [{"template": "Crate", "name": "Inner", "transform": {"position": {"x": 4}}}]})");
    Write("scenes/Level.json", R"({"name": "Level", "nodes": [
        {"name": "Logic", "components": [{"type": "Mover", "fields": {"_charactersParent": "World/Inner"}}]},
        {"name": "World", "children": [{"template": "Crate", "name": "Inner"}]}]})");

    DataErrors errors;
    TemplatePtr spawner = library->Get("Spawner", errors);
    ASSERT_TRUE(spawner) << errors.Text();
    Node* s = TemplateInstantiator::Instantiate(world, *spawner);
    auto* outer = s->GetComponent<Mover>();
    auto* inner = s->Find("Inner")->GetComponent<Mover>();
    // Compares pointers: the library hands out the same template again and does not load a second
    // copy.
    EXPECT_EQ(outer->_spawn, library->Get("Crate"));
    EXPECT_EQ(outer->_charactersParent.Get(), s->Find("Inner/Lid"));
    EXPECT_EQ(inner->_charactersParent.Get(), s->Find("Inner/Lid")) << "the nested template's paths start at its root";
    EXPECT_EQ(inner->_label, "crate");
    EXPECT_FLOAT_EQ(s->Find("Inner")->LocalPosition().x, 4);

    TemplatePtr level = library->LoadScene("scenes/Level.json", errors);
    ASSERT_TRUE(level) << errors.Text();
    Scene& scene = world.CreateScene("Level");
    TemplateInstantiator::BuildScene(world, *level, scene);
    // The scene's two nodes become roots themselves, with no extra node for the scene file above
    // them.
    ASSERT_EQ(scene.Roots().size(), 2u);
    // Paths in a scene file start at the scene, so Logic can reach into the tree of another root.
    EXPECT_EQ(scene.Find("Logic")->GetComponent<Mover>()->_charactersParent.Get(), scene.Find("World/Inner"));
    EXPECT_EQ(scene.Find("World/Inner")->GetComponent<Mover>()->_charactersParent.Get(), scene.Find("World/Inner/Lid"));
}

TEST_F(ContentFixture, AListOfTemplatesIsLoadedWholeOrNotAtAll) {
    Write("templates/Crate.json", R"({"name": "Crate"})");
    Write("templates/Barrel.json", R"({"name": "Barrel"})");
    Write("templates/Dusty.json", R"({"name": "D", "components": [{"type": "Mover", "fields": {
        "_variants": ["Crate", "Barrel"]}}]})");
    Write("templates/Holey.json", R"({"name": "H", "components": [{"type": "Mover", "fields": {
        "_variants": ["Crate", "Nowhere"]}}]})");
    DataErrors errors;
    TemplatePtr dusty = library->Get("Dusty", errors);
    ASSERT_TRUE(dusty) << errors.Text();
    auto* mover = TemplateInstantiator::Instantiate(world, *dusty)->GetComponent<Mover>();
    ASSERT_EQ(mover->_variants.size(), 2u);
    // The second entry is checked because it also proves that the list keeps the order of the
    // file.
    EXPECT_EQ(mover->_variants[1], library->Get("Barrel"));
    // One name that can't be found fails the whole template; the good "Crate" beside it does not
    // save it.
    EXPECT_FALSE(library->Get("Holey", errors));
    EXPECT_NE(errors.Text().find("content/templates/Nowhere.json: file not found"), std::string::npos) << errors.Text();
}

TEST_F(ContentFixture, BrokenContentIsReportedWithTheFileName) {
    Write("templates/Loop.json", R"({"template": "Loop"})");
    Write("templates/UsesBroken.json", R"({"name": "U", "children": [{"template": "Broken"}]})");
    Write("templates/Broken.json", R"({"name": "B", "components": [{"type": "Mover", "fields": {"_speed": null}}]})");
    struct Case {
        std::string name;
        std::vector<std::string> expected;
    };
    // A failure in a nested template gives two messages: the cause, under the file that has it,
    // and the place that refers to it. "../secret" is turned down as a name, before any file is
    // looked for.
    std::vector<Case> cases{
        {"Loop", {"content/templates/Loop.json: template: template 'Loop' contains itself"}},
        {"Missing", {"content/templates/Missing.json: file not found"}},
        {"UsesBroken",
         {"content/templates/Broken.json: components[0].fields._speed: expected number",
          "content/templates/UsesBroken.json: children[0].template: template 'Broken' failed to load"}},
        {"../secret", {"'../secret' is not a template name"}},
    };
    for (auto& c : cases) {
        DataErrors errors;
        EXPECT_FALSE(library->Get(c.name, errors)) << c.name;
        for (auto& e : c.expected)
            EXPECT_NE(errors.Text().find(e), std::string::npos) << c.name << ": " << errors.Text();
    }
    LogCapture capture;
    // Without an error list the library reports to the log instead. "Broken" has already failed
    // once through "UsesBroken" and must fail again here.
    EXPECT_FALSE(library->Get("Broken"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "template 'Broken' failed to load"));
}

TEST(ContentRoot, OnlyPlainRelativePathsInsideTheFolderAreAccepted) {
    // The trailing slash must not lead to an empty folder name: display names still start with
    // "content/".
    ContentRoot root("/data/content/");
    EXPECT_EQ(root.DisplayName("templates/A.json"), "content/templates/A.json");
    for (const char* ok : {"a.json", "templates/A.json", "a/./b.json", "a..b.json"})
        EXPECT_TRUE(root.Resolve(ok)) << ok;
    // "a/.." would end up at the root itself and is refused all the same.
    for (const char* bad : {"", "/etc/passwd", "../x.json", "a/../../x", "a/..", "C:/x", "a\\b.json"})
        EXPECT_FALSE(root.Resolve(bad)) << bad;
    // The length is given because a plain literal would end at the zero character, leaving just
    // "a", which is a good path.
    EXPECT_FALSE(root.Resolve(std::string_view("a\0b", 3)));
}
