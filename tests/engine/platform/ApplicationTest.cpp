/*
 * Drives the application shell through start, frames, pause and quit, and checks the exact order
 * of its notifications. Tests start the application, attach a recorder, push SDL events into the
 * queue and then call RunFrame or Run, which handles the waiting events before it ticks the world.
 * The recorder and a marker component write into one shared list, so the order between shell
 * events and frame callbacks is visible. Most tests run headless; one opens a real window on SDL's
 * dummy driver.
 */
#include "engine/platform/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::platform;

namespace {

// Writes into a list it does not own, so that list must outlive the node. Without an app it never
// asks to quit. The frame count is already raised when OnFrame runs, so the first frame is number
// 1.
struct FrameMarker : Component {
    std::vector<std::string>* log;
    Application* app = nullptr;
    uint64_t quitOnFrame = 0;
    explicit FrameMarker(std::vector<std::string>* l) : log(l) {}
    void OnFrame() override {
        log->push_back("frame");
        if (app && GetWorld().GetTime().FrameCount() == quitOnFrame) app->RequestQuit();
    }
    void OnAfterFrame() override { log->push_back("after"); }
};

// SDL copies the event into its queue, so a local variable is enough. The tests push only after
// Start, when the queue is ready.
void PushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}
void PushEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

// Attach hands this to the subscriptions, so the object has to stay in place while the application
// runs. The raw event is logged as well as its effect, which shows an event that changes nothing.
struct Recorded {
    std::vector<std::string> log;
    void Attach(Application& app) {
        app.OnSdlEvent.Subscribe(this, [this](const SDL_Event& e) {
            // Only the events the shell acts on; a real window also sends shown, exposed, moved, ...
            const bool windowChange =
                e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_CLOSE);
            if (windowChange || e.type == SDL_QUIT || e.type == SDL_APP_WILLENTERBACKGROUND ||
                e.type == SDL_APP_DIDENTERFOREGROUND)
                log.push_back("event");
        });
        app.OnApplicationPause.Subscribe(this, [this](bool p) { log.push_back(p ? "pause" : "resume"); });
        app.OnApplicationQuit.Subscribe(this, [this] { log.push_back("quit"); });
    }
};

ApplicationSettings Headless() {
    ApplicationSettings s;
    s.headless = true;
    return s;
}

} // namespace

// The fixed clock gives each frame 1/60 s, so 120 frames make 2 s. Quitting sends a pause first,
// and calling RunFrame afterwards returns false without repeating either notification.
TEST(Application, HeadlessRunsExactlyTheAskedFramesOnAFixedClockThenQuitsOnce) {
    ApplicationSettings s = Headless();
    s.maxFrames = 120;
    Application app(s);
    ASSERT_TRUE(app.Start()) << app.Error();
    EXPECT_EQ(app.Window(), nullptr);
    Recorded r;
    r.Attach(app);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FramesRun(), 120u);
    EXPECT_EQ(app.GetWorld().GetTime().FrameCount(), 120u);
    EXPECT_NEAR(app.GetWorld().GetTime().TimeSinceStart(), 2.0, 1e-4);
    EXPECT_EQ(app.GetWorld().GetTime().PhysicsStepCount(), 100u); // 2 s of 0.02 s steps
    EXPECT_EQ(r.log, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_FALSE(app.RunFrame());
    EXPECT_EQ(r.log.size(), 2u);
}

// The first RunFrame accounts for the first five entries: two events, one pause between them, then
// a frame that still runs while paused. The second gives the event, the resume and another frame.
// Coming to the foreground resumes even though no focus event arrived.
TEST(Application, FocusAndBackgroundEventsBecomePauseNotificationsBeforeTheFrame) {
    Application app(Headless());
    ASSERT_TRUE(app.Start()) << app.Error();
    Recorded r;
    r.Attach(app);
    Node* node = app.GetWorld().CreateNode("Marker");
    node->AddComponent<FrameMarker>(&r.log);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushEvent(SDL_APP_WILLENTERBACKGROUND); // already paused: no second notification
    ASSERT_TRUE(app.RunFrame());
    EXPECT_TRUE(app.IsPaused());
    PushEvent(SDL_APP_DIDENTERFOREGROUND);
    ASSERT_TRUE(app.RunFrame());
    EXPECT_EQ(r.log, (std::vector<std::string>{"event", "pause", "event", "frame", "after", "event", "resume", "frame",
                                               "after"}));
}

// The quit is found while events are handled, before the tick, so the second RunFrame adds no
// "frame" entry and FramesRun stays at 1.
TEST(Application, QuitEventEndsTheLoopWithoutAnotherFrameAndPausesFirst) {
    Application app(Headless());
    ASSERT_TRUE(app.Start()) << app.Error();
    Recorded r;
    r.Attach(app);
    app.GetWorld().CreateNode("Marker")->AddComponent<FrameMarker>(&r.log);
    ASSERT_TRUE(app.RunFrame());
    PushEvent(SDL_QUIT);
    EXPECT_FALSE(app.RunFrame());
    EXPECT_TRUE(app.HasQuit());
    EXPECT_EQ(r.log, (std::vector<std::string>{"frame", "after", "event", "pause", "quit"}));
    EXPECT_EQ(app.FramesRun(), 1u);
}

TEST(Application, QuitAskedDuringAFrameLetsTheFrameFinishAndSkipsPauseWhenAlreadyPaused) {
    ApplicationSettings s = Headless();
    Application app(s);
    ASSERT_TRUE(app.Start()) << app.Error();
    Recorded r;
    r.Attach(app);
    auto* marker = app.GetWorld().CreateNode("Marker")->AddComponent<FrameMarker>(&r.log);
    // The marker asks to quit from inside frame 2, yet "after" still follows that frame.
    // Minimising has already paused the application, so "quit" comes with no second "pause".
    marker->app = &app;
    marker->quitOnFrame = 2;
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FramesRun(), 2u);
    EXPECT_EQ(r.log, (std::vector<std::string>{"event", "pause", "frame", "after", "frame", "after", "quit"}));
}

TEST(Application, WindowedRunOpensAResizableWindowAndClosingItQuits) {
    ApplicationSettings s; // the tests run on SDL's dummy video driver, which has windows too
    s.title = "Window test";
    s.frameRateCap = 0;
    Application app(s);
    ASSERT_TRUE(app.Start()) << app.Error();
    ASSERT_NE(app.Window(), nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(app.Window()) & SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(app.Window()), "Window test");
    Recorded r;
    r.Attach(app);
    ASSERT_TRUE(app.RunFrame());
    EXPECT_GT(app.GetWorld().GetTime().UnscaledDeltaTime(),
              0.0f); // the real clock gives the first frame a nominal length
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // The close event carries the real window's id, tying it to the window that Start opened.
    close.window.windowID = SDL_GetWindowID(app.Window());
    SDL_PushEvent(&close);
    EXPECT_FALSE(app.RunFrame());
    EXPECT_EQ(r.log, (std::vector<std::string>{"event", "pause", "quit"}));
}

TEST(Application, AsksThePlatformForTheOrientationsItIsGiven) {
    ApplicationSettings s = Headless();
    s.orientations = "LandscapeLeft LandscapeRight";
    Application app(s);
    ASSERT_TRUE(app.Start()) << app.Error();
    // SDL hints are global to the process, so the setting can be read back from SDL itself, with
    // no window needed.
    const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint, "LandscapeLeft LandscapeRight");
}
