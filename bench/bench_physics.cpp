// Physics step of a level (a walled room with a ledge, crates and small lumps, 90, 300 or 1,000 bodies)
// through our bridge against a bare Box2D world holding the same bodies, shapes and iterations. Two
// regimes: bodies falling and settling, and the level turning. The bridge simulates in the level's frame
// as the game does (gravity turns); the bare world turns the level the plain way, teleporting the ground
// and every body with it before each step.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/tilemap/TileMapData.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

// Box2D 2.4 keeps its time-of-impact counters as exported globals without declaring them.
extern B2_API int32 b2_toiCalls;

using namespace engine;

namespace {

constexpr int STEPS = 250;
constexpr float STEP = 0.02f, TURN_PER_STEP = 0.4f;

/// A room sized to its body count: 4 crates to every 5 lumps, filling the upper part of the room.
struct Layout {
    int crates, lumps, width, height;
    explicit Layout(int bodies)
        : crates(bodies * 4 / 9), lumps(bodies - bodies * 4 / 9),
          width(static_cast<int>(std::lround(30 * std::sqrt(bodies / 90.0)))),
          height(static_cast<int>(std::lround(20 * std::sqrt(bodies / 90.0)))) {}
    int CratesPerRow() const { return (width - 4) / 2; }
    int LumpsPerRow() const { return width - 4; }
    Vec2 Crate(int i) const { return {2.5f + (i % CratesPerRow()) * 2.0f, -2.0f - (i / CratesPerRow()) * 1.6f}; }
    Vec2 Lump(int i) const {
        const float below = 2.0f + (crates / CratesPerRow() + 1) * 1.6f;
        return {2.5f + (i % LumpsPerRow()) * 1.0f, -below - (i / LumpsPerRow()) * 0.7f};
    }
    Vec2 Pivot() const { return {width / 2.0f, -height / 2.0f}; }
};

std::vector<std::vector<Vec2>> RoomOutlines(const Layout& room) {
    // Walls one tile thick, a ledge across the middle third.
    const int w = room.width, h = room.height;
    std::string data;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            bool solid = r == 0 || r == h - 1 || c == 0 || c == w - 1 || (r == h / 2 && c >= w / 3 && c < w * 2 / 3);
            data += std::string(data.empty() ? "" : ",") + (solid ? "1" : "0");
        }
    const std::string size = "\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h);
    std::string json = "{" + size + R"(,"tilewidth":16,"tileheight":16,
        "tilesets":[{"firstgid":1,"tilecount":1,"tilewidth":16,"tileheight":16}],
        "layers":[{"name":"Ground","type":"tilelayer",)" +
                       size + R"(,"data":[)" + data + "]}]}";
    std::string error;
    auto map = tilemap::TileMapData::Parse(json, "bench.tmj", {}, error);
    return map ? map->GroundOutlines() : std::vector<std::vector<Vec2>>{};
}

struct Bridge {
    World world;
    Node* level;
    Bridge(const Layout& room, const std::vector<std::vector<Vec2>>& outlines) {
        world.AddSystem<physics::PhysicsWorld>(SystemOrder::Physics);
        CreationBatch batch(world);
        level = world.CreateNode("Level");
        level->SetPosition(Vec3(room.Pivot()));
        level->AddComponent<physics::PhysicsFrame>();
        Node* map = world.CreateNode("Map", level);
        map->SetLocalPosition(Vec3(-room.Pivot()));
        map->AddComponent<physics::TileMapCollider>(outlines);
        for (int i = 0; i < room.crates; ++i) {
            Node* n = world.CreateNode("Crate", map);
            n->SetLocalPosition(Vec3(room.Crate(i)));
            n->AddComponent<physics::BoxCollider>(Vec2{1, 1});
            n->AddComponent<physics::Rigidbody2D>();
        }
        for (int i = 0; i < room.lumps; ++i) {
            Node* n = world.CreateNode("Lump", map);
            n->SetLocalPosition(Vec3(room.Lump(i)));
            n->AddComponent<physics::CircleCollider>(0.15f);
            n->AddComponent<physics::Rigidbody2D>();
        }
    }
    void Step(bool turn) {
        if (turn) level->SetLocalRotation(level->LocalRotation() - TURN_PER_STEP);
        world.Tick(STEP);
    }
};

struct Bare {
    b2World world{{0, -9.81f}};
    b2Body* ground;
    std::vector<b2Body*> bodies;
    std::vector<b2Vec2> localPos; // positions in the level frame, kept as the bridge's nodes keep them
    std::vector<float> localAngle;
    float levelAngle = 0;
    Vec2 pivot;
    Bare(const Layout& room, const std::vector<std::vector<Vec2>>& outlines) : pivot(room.Pivot()) {
        b2BodyDef gd;
        ground = world.CreateBody(&gd);
        for (auto& o : outlines) {
            std::vector<b2Vec2> pts;
            for (Vec2 p : o) pts.push_back({p.x, p.y});
            b2ChainShape chain;
            chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
            b2FixtureDef fd;
            fd.shape = &chain;
            fd.friction = 0.4f;
            ground->CreateFixture(&fd);
        }
        auto add = [&](Vec2 p, const b2Shape& shape) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position = {p.x, p.y};
            bd.angularDamping = 0.05f;
            b2Body* b = world.CreateBody(&bd);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
            bodies.push_back(b);
        };
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2CircleShape circle;
        circle.m_radius = 0.15f;
        for (int i = 0; i < room.crates; ++i) add(room.Crate(i), box);
        for (int i = 0; i < room.lumps; ++i) add(room.Lump(i), circle);
    }
    void Step(bool turn) {
        if (turn) {
            // What the bridge does for a turning parent: every body follows the level's new pose.
            const float d = -TURN_PER_STEP * DEG2RAD;
            levelAngle += d;
            const b2Rot r(d);
            const b2Vec2 at(pivot.x, pivot.y);
            ground->SetTransform(b2Mul(b2Rot(levelAngle), -at) + at, levelAngle);
            for (b2Body* b : bodies) {
                b2Vec2 rel = b->GetPosition() - at;
                b->SetTransform(b2Mul(r, rel) + at, b->GetAngle() + d);
                b->SetAwake(true);
            }
        }
        world.Step(STEP, 8, 3);
    }
};

/// The same bare world turned the bridge's way: gravity turns into the level's frame, every body keeps
/// its world velocity and is woken, nothing is teleported. What the bridge costs beyond this is ours.
struct BareInFrame : Bare {
    using Bare::Bare;
    void Step(bool turn) {
        if (turn) {
            const float d = -TURN_PER_STEP * DEG2RAD;
            levelAngle += d;
            world.SetGravity(b2Mul(b2Rot(-levelAngle), b2Vec2(0, -9.81f)));
            const b2Rot back(-d);
            for (b2Body* b : bodies) {
                b->SetLinearVelocity(b2Mul(back, b->GetLinearVelocity()));
                b->SetAwake(true);
            }
        }
        world.Step(STEP, 8, 3);
    }
};

std::string Label(benchmark::State& state) {
    return std::to_string(state.range(1)) + " bodies, " + (state.range(0) ? "level turning" : "falling and settling");
}

template <class W> void Run(benchmark::State& state) {
    const bool turn = state.range(0) != 0;
    const Layout room(static_cast<int>(state.range(1)));
    const auto outlines = RoomOutlines(room);
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<W>(room, outlines);
        state.ResumeTiming();
        for (int i = 0; i < STEPS; ++i) w->Step(turn);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * STEPS);
    state.SetLabel(Label(state));
}

void BM_Bridge(benchmark::State& s) { Run<Bridge>(s); }
void BM_BareBox2D(benchmark::State& s) { Run<Bare>(s); }
void BM_BareInFrame(benchmark::State& s) { Run<BareInFrame>(s); }

// The worlds in one run, interleaved, as ratios: bridge / bare (1.0 = no overhead), and bridge / the bare
// world simulating in the frame, which is Box2D's own share of the bridge's step.
void BM_Ratio(benchmark::State& state) {
    const bool turn = state.range(0) != 0;
    const Layout room(static_cast<int>(state.range(1)));
    const auto outlines = RoomOutlines(room);
    double bridgeTime = 0, bareTime = 0, frameTime = 0;
    int64_t bridgeToi = 0, bareToi = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Bridge bridge(room, outlines);
        Bare bare(room, outlines);
        BareInFrame inFrame(room, outlines);
        for (int i = 0; i < STEPS; ++i) {
            const int32 toi0 = b2_toiCalls;
            auto t0 = Clock::now();
            bridge.Step(turn);
            auto t1 = Clock::now();
            const int32 toi1 = b2_toiCalls;
            bare.Step(turn);
            auto t2 = Clock::now();
            bridgeToi += toi1 - toi0;
            bareToi += b2_toiCalls - toi1;
            inFrame.Step(turn);
            frameTime += std::chrono::duration<double>(Clock::now() - t2).count();
            bridgeTime += std::chrono::duration<double>(t1 - t0).count();
            bareTime += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    state.counters["bridge_us_per_step"] = bridgeTime * 1e6 / (state.iterations() * STEPS);
    state.counters["bare_us_per_step"] = bareTime * 1e6 / (state.iterations() * STEPS);
    state.counters["ratio"] = bareTime > 0 ? bridgeTime / bareTime : 0;
    state.counters["frame_us_per_step"] = frameTime * 1e6 / (state.iterations() * STEPS);
    state.counters["ratio_to_frame"] = frameTime > 0 ? bridgeTime / frameTime : 0;
    // Time-of-impact queries a step: the continuous solver is most of either world's time.
    state.counters["toi_bridge"] = static_cast<double>(bridgeToi) / static_cast<double>(state.iterations() * STEPS);
    state.counters["toi_bare"] = static_cast<double>(bareToi) / static_cast<double>(state.iterations() * STEPS);
    state.SetLabel(Label(state));
}

} // namespace

// Arguments: turning (0 or 1), body count.
static void Cases(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{0, 1}, {90, 300, 1000}})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Bridge)->Apply(Cases);
BENCHMARK(BM_BareBox2D)->Apply(Cases);
BENCHMARK(BM_BareInFrame)->Apply(Cases);
BENCHMARK(BM_Ratio)->Apply(Cases);
