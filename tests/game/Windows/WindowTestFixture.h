/*
 * Sets up everything a window test needs and offers short calls to write templates, tick the world
 * and click. WriteWindow and WriteRoot put a JSON template on disk and a matching config into the
 * fake static data; the factory then finds both by window ID. Windows built that way report their
 * hooks through a static pointer into the fixture's log, and their analytics events land in a list
 * beside it. Write the root and call CreateUiRoot before creating windows, and follow a Click with
 * a Frame so that it is handled.
 */
#pragma once
// A world with input, UI, templates in a scratch content folder and a container holding the UI factory,
// the injecting factory and stand-ins for the services windows receive.
#include "support/TempFolder.h"
#include "Code/Infrastructure/Services/Analytics/IAnalyticsEventHandler.h"
#include "support/NullAnalytics.h"
#include "Code/Infrastructure/Services/InjectingFactory/InjectingFactory.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "support/RecordingSound.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"
#include "Code/Infrastructure/Services/UIFactory/UIFactory.h"
#include "Code/Windows/WindowBase.h"
#include "Code/UI/Windows/MenuWindowComponentTypes.h"
#include "Code/Windows/WindowComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/UiComponentTypes.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace windowtest {

namespace Services = Tamblor::Code::Infrastructure::Services;
namespace StaticData = Tamblor::Code::Infrastructure::StaticData;
using Tamblor::Code::Infrastructure::Data::WindowID;

// Only the window lookup has real content, filled directly by the tests; the other calls give
// empty or default answers.
class FakeStaticData final : public Services::StaticData::IStaticDataService {
public:
    // Keyed by ID, so writing a window again under the same ID replaces its config.
    std::map<WindowID, StaticData::WindowConfig> windows;
    StaticData::GameStaticData* Data() const override { return nullptr; }
    std::optional<Tamblor::Code::Infrastructure::Data::SceneID> LastCompleteLevel() const override { return {}; }
    bool Load() override { return true; }
    void SetLastCompleteLevel(std::optional<Tamblor::Code::Infrastructure::Data::SceneID>) override {}
    void SetNewBalanceData(const StaticData::BalanceStaticData&) override {}
    // Returns null for an ID nobody wrote, the case in which the factory logs an error and makes
    // no window. The pointer leads into the map and stays good when other windows are added,
    // because std::map does not move its elements.
    const StaticData::WindowConfig* GetWindow(WindowID id) const override {
        auto it = windows.find(id);
        return it == windows.end() ? nullptr : &it->second;
    }
    // Reports no tutorial and leaves the output argument as the caller passed it.
    bool TryGetTutorial(Tamblor::Code::Infrastructure::Data::SceneID,
                        StaticData::TutorialWindowConfig&) const override {
        return false;
    }
    const StaticData::PlayerStaticData& GetPlayerStaticData() const override { return _player; }
    const StaticData::EnemyStaticData& GetEnemyStaticData() const override { return _enemy; }
    const StaticData::MapRotatorStaticData& GetRotatorStaticData() const override { return _rotator; }
    // Handed out for writing, so a change made through it stays until the end of the test.
    StaticData::BalanceStaticData& GetBalanceStaticData() override { return _balance; }

private:
    StaticData::PlayerStaticData _player;
    StaticData::EnemyStaticData _enemy;
    StaticData::MapRotatorStaticData _rotator;
    StaticData::BalanceStaticData _balance;
};

using SilentSound = testing_support::RecordingSound;

/// Notes the window events as "opened <name> <session>" and "closed <name> <session>".
struct WindowAnalytics final : testing_support::NullAnalytics {
    using NullAnalytics::Handle;
    std::vector<std::string> events;
    // Declaring Handle here would hide the overloads of the base; the using-declaration above
    // keeps them visible.
    void Handle(const WindowOpenedEvent& e) override {
        events.push_back("opened " + e.WindowName + " " + std::to_string(e.SessionNumber));
    }
    void Handle(const WindowClosedEvent& e) override {
        events.push_back("closed " + e.WindowName + " " + std::to_string(e.SessionNumber));
    }
};

/// Writes every hook into the fixture's log as "<window>:<hook>".
class TestWindow : public Tamblor::Code::Windows::WindowBase {
public:
    // Static because windows are built from templates by type name, which leaves no place to pass
    // a log in. The fixture points it at its own log and sets it back to null.
    static inline std::vector<std::string>* log = nullptr;
    std::string Name() const { return GetNode().Name(); }
    // Writes for example "Win:Cleanup". With no log set it does nothing, so a hook that runs after
    // the fixture has let go of the log is harmless.
    void Put(const std::string& hook) const {
        if (log) log->push_back(Name() + ":" + hook);
    }
    // The base does its work first, so the entry means that waking is complete.
    void OnAwake() override {
        WindowBase::OnAwake();
        Put("OnAwake");
    }
    void Initialize() override { Put("Initialize"); }
    void SubscribeUpdates() override { Put("SubscribeUpdates"); }
    void LoadStartupData() override { Put("LoadStartupData"); }
    // Noted before the base acts, so this entry stands ahead of the Cleanup that follows from it.
    void CloseWindow() override {
        Put("CloseWindow");
        WindowBase::CloseWindow();
    }
    void Cleanup() override { Put("Cleanup"); }
};

// Member order matters here. Members are destroyed from the bottom up, so the world goes before
// the container it injects from and before the services, registry and log declared above.
struct WindowFixture : ::testing::Test {
    std::vector<std::string> log;
    std::filesystem::path dir;
    engine::assets::ComponentRegistry registry;
    std::unique_ptr<engine::assets::ContentRoot> content;
    std::unique_ptr<engine::assets::TemplateLibrary> templates;
    FakeStaticData staticData;
    SilentSound sound;
    WindowAnalytics analytics;
    Services::SaveLoadService::PersistentProgressService progress;
    engine::di::Container container;
    engine::World world;
    // The world owns both systems and these are only references. The world has to be declared
    // above them, and input above the UI system that receives its address.
    engine::input::InputSystem& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
    engine::ui::UiSystem& ui = world.AddSystem<engine::ui::UiSystem>(engine::SystemOrder::Ui, &input);
    engine::input::SyntheticInput synth{input};
    // Owned by the container; it stays null until the constructor body has made all the bindings.
    Services::UIFactory::IUIFactory* factory = nullptr;

    WindowFixture() {
        TestWindow::log = &log;
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's own name goes into the path, as in "tamblor_WindowFixture_" plus the test
        // name, so tests do not read one another's templates.
        dir = testing_support::UniqueTempPath("tamblor_" + std::string(info->test_suite_name()) + "_" + info->name());
        // Clears what an earlier run may have left. The folder is not created again here; the
        // first Write does that.
        std::filesystem::remove_all(dir);
        engine::ui::RegisterUiComponents(registry);
        Tamblor::Code::Windows::RegisterWindowComponents(registry);
        Tamblor::Code::UI::Windows::RegisterMenuWindowComponents(registry);
        registry.Register<TestWindow>("TestWindow");
        content = std::make_unique<engine::assets::ContentRoot>(dir);
        templates = std::make_unique<engine::assets::TemplateLibrary>(*content, registry, "templates");
        container.Bind<engine::World>().FromInstance(&world);
        container.Bind<engine::assets::TemplateLibrary>().FromInstance(templates.get());
        container.Bind<Services::StaticData::IStaticDataService>().FromInstance(&staticData);
        container.Bind<Services::Sound::ISoundService>().FromInstance(&sound);
        container.Bind<Services::Analytics::IAnalyticsEventHandler>().FromInstance(&analytics);
        container.Bind<Services::SaveLoadService::IPersistentProgressService>().FromInstance(&progress);
        container.Bind<Services::InjectingFactory::IInjectingFactory>()
            .To<Services::InjectingFactory::InjectingFactory>()
            .AsSingle();
        container.Bind<Services::UIFactory::IUIFactory>().To<Services::UIFactory::UIFactory>().AsSingle();
        // Set before any node is made, so that components created in this world can receive the
        // bound services.
        world.SetDefaultInjector(container.MakeInjector());
        // Resolved last, once the services it may ask for are bound.
        factory = &container.Resolve<Services::UIFactory::IUIFactory>();
        input.SetScreen({1920, 1080, 1});
    }
    ~WindowFixture() override {
        // Cut first, while the members still exist: windows destroyed along with the world then
        // write no more entries.
        TestWindow::log = nullptr;
        std::filesystem::remove_all(dir);
    }

    // Creates missing parent folders and replaces an existing file. The temporary stream closes at
    // the end of the statement, so the text is on disk when the call returns.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative) << text;
    }
    /// A window template: full screen, with a TestWindow (or `windowType`) and, if asked, a close button
    /// in the top-right corner (screen 1820..1920 x 0..100).
    void WriteWindow(WindowID id, const std::string& name, bool closeButton,
                     const std::string& windowType = "TestWindow", const std::string& extraChildren = "") {
        std::string children = closeButton ? R"({"name": "Close", "components": [
              {"type": "RectTransform", "fields": {"anchorMin": {"x": 1, "y": 1}, "anchorMax": {"x": 1, "y": 1},
                                                   "pivot": {"x": 1, "y": 1}, "sizeDelta": {"x": 100, "y": 100}}},
              {"type": "Image"}, {"type": "Button"}]})"
                                           : "";
        // The comma is needed only between two children. An extra child alone stands without it,
        // and with neither the array stays empty, which keeps the JSON valid.
        if (!extraChildren.empty()) children += (children.empty() ? "" : ",") + extraChildren;
        // Refers to the button by its child name. Left out, the window has none and CloseButton()
        // returns null.
        std::string fields = closeButton ? R"(, "fields": {"_closeButton": "Close"})" : "";
        // The background image fills the screen but is no raycast target, so clicks are left to
        // the buttons.
        Write("templates/Windows/" + name + ".json", R"({"name": ")" + name + R"(", "components": [
                 {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                                      "sizeDelta": {"x": 0, "y": 0}}},
                 {"type": "Image", "fields": {"raycastTarget": false}},
                 {"type": ")" + windowType + R"(")" + fields +
                                                         R"(}],
               "children": [)" + children + "]}");
        // The config leaves out the "templates" folder and the ending: the file
        // templates/Windows/Win.json is known as "Windows/Win".
        staticData.windows[id] = {id, "Windows/" + name};
    }
    void WriteRoot() {
        Write("templates/Windows/UiRoot.json",
              R"({"name": "UiRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]})");
        staticData.windows[WindowID::UiRoot] = {WindowID::UiRoot, "Windows/UiRoot"};
    }
    void Frame() { world.Tick(1.0f / 60.0f); }
    // Press and release are both fed in before the next tick, so one Frame handles the whole
    // click. Coordinates are screen pixels with y growing downwards.
    void Click(engine::Vec2 at) {
        synth.MouseButton(at, true);
        synth.MouseButton(at, false);
    }
    // Gives the children in order. Nodes waiting for destruction are still listed until the frame
    // ends, and a null parent gives an empty list.
    std::vector<std::string> Names(engine::Node* parent) const {
        std::vector<std::string> out;
        if (parent)
            for (auto& c : parent->Children()) out.push_back(c->Name());
        return out;
    }
};

} // namespace windowtest
