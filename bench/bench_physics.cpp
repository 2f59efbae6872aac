// Physics step of a level (a walled room with 40 crates and 50 small lumps) through our bridge against
// a bare Box2D world holding the same bodies, shapes and iterations. Two regimes: bodies falling and
// settling, and the level turning (every body teleported with it before each step).
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/tilemap/TileMapData.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr int CRATES = 40, LUMPS = 50, STEPS = 250;
constexpr float STEP = 0.02f, TURN_PER_STEP = 0.4f;

std::vector<std::vector<Vec2>> RoomOutlines() {
    // 30 x 20 room, walls one tile thick, a ledge in the middle.
    std::string data;
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c) {
            bool solid = r == 0 || r == 19 || c == 0 || c == 29 || (r == 10 && c >= 8 && c < 16);
            data += std::string(data.empty() ? "" : ",") + (solid ? "1" : "0");
        }
    std::string json = R"({"width":30,"height":20,"tilewidth":16,"tileheight":16,
        "tilesets":[{"firstgid":1,"tilecount":1,"tilewidth":16,"tileheight":16}],
        "layers":[{"name":"Ground","type":"tilelayer","width":30,"height":20,"data":[)" + data + "]}]}";
    std::string error;
    auto map = tilemap::TileMapData::Parse(json, "bench.tmj", {}, error);
    return map ? map->GroundOutlines() : std::vector<std::vector<Vec2>>{};
}

Vec2 CratePos(int i) { return {3.0f + (i % 10) * 2.2f, -2.0f - (i / 10) * 1.6f}; }
Vec2 LumpPos(int i) { return {2.5f + (i % 25) * 1.0f, -9.0f - (i / 25) * 0.7f}; }
const Vec2 PIVOT{15, -10};

struct Bridge {
    World world;
    Node* level;
    explicit Bridge(const std::vector<std::vector<Vec2>>& outlines) {
        world.AddSystem<physics::PhysicsWorld>(SystemOrder::Physics);
        CreationBatch batch(world);
        level = world.CreateNode("Level");
        level->SetPosition(Vec3(PIVOT));
        Node* map = world.CreateNode("Map", level);
        map->SetLocalPosition(Vec3(-PIVOT));
        map->AddComponent<physics::TileMapCollider>(outlines);
        for (int i = 0; i < CRATES; ++i) {
            Node* n = world.CreateNode("Crate", map);
            n->SetLocalPosition(Vec3(CratePos(i)));
            n->AddComponent<physics::BoxCollider>(Vec2{1, 1});
            n->AddComponent<physics::Rigidbody2D>();
        }
        for (int i = 0; i < LUMPS; ++i) {
            Node* n = world.CreateNode("Lump", map);
            n->SetLocalPosition(Vec3(LumpPos(i)));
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
    explicit Bare(const std::vector<std::vector<Vec2>>& outlines) {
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
        for (int i = 0; i < CRATES; ++i) add(CratePos(i), box);
        for (int i = 0; i < LUMPS; ++i) add(LumpPos(i), circle);
    }
    void Step(bool turn) {
        if (turn) {
            // What the bridge does for a turning parent: every body follows the level's new pose.
            const float d = -TURN_PER_STEP * DEG2RAD;
            levelAngle += d;
            const b2Rot r(d);
            ground->SetTransform(b2Mul(b2Rot(levelAngle), b2Vec2(-PIVOT.x, -PIVOT.y)) + b2Vec2(PIVOT.x, PIVOT.y),
                                 levelAngle);
            for (b2Body* b : bodies) {
                b2Vec2 rel = b->GetPosition() - b2Vec2(PIVOT.x, PIVOT.y);
                b->SetTransform(b2Mul(r, rel) + b2Vec2(PIVOT.x, PIVOT.y), b->GetAngle() + d);
                b->SetAwake(true);
            }
        }
        world.Step(STEP, 8, 3);
    }
};

template <class W> void Run(benchmark::State& state) {
    const bool turn = state.range(0) != 0;
    const auto outlines = RoomOutlines();
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<W>(outlines);
        state.ResumeTiming();
        for (int i = 0; i < STEPS; ++i) w->Step(turn);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * STEPS);
    state.SetLabel(turn ? "level turning" : "falling and settling");
}

void BM_Bridge(benchmark::State& s) { Run<Bridge>(s); }
void BM_BareBox2D(benchmark::State& s) { Run<Bare>(s); }

// Both worlds in one run, interleaved, as a ratio bridge / bare (1.0 = no overhead).
void BM_Ratio(benchmark::State& state) {
    const bool turn = state.range(0) != 0;
    const auto outlines = RoomOutlines();
    double bridgeTime = 0, bareTime = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Bridge bridge(outlines);
        Bare bare(outlines);
        for (int i = 0; i < STEPS; ++i) {
            auto t0 = Clock::now();
            bridge.Step(turn);
            auto t1 = Clock::now();
            bare.Step(turn);
            auto t2 = Clock::now();
            bridgeTime += std::chrono::duration<double>(t1 - t0).count();
            bareTime += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    state.counters["bridge_us_per_step"] = bridgeTime * 1e6 / (state.iterations() * STEPS);
    state.counters["bare_us_per_step"] = bareTime * 1e6 / (state.iterations() * STEPS);
    state.counters["ratio"] = bareTime > 0 ? bridgeTime / bareTime : 0;
    state.SetLabel(turn ? "level turning" : "falling and settling");
}

} // namespace

BENCHMARK(BM_Bridge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBox2D)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
