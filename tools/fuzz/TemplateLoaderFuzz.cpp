// Fuzz target of the template and scene loader. With clang and -DTAMBLOR_LIBFUZZER=ON it is a libFuzzer
// binary; otherwise main() replays the files and folders given on the command line (a corpus), so the
// target keeps building and its corpus keeps passing everywhere.
#include "FuzzTarget.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

enum class Mode { Off, On };

// Exercises every kind of content field.
struct Probe : engine::Component {
    float _f = 0;
    int _i = 0;
    bool _b = false;
    std::string _s;
    engine::Vec2 _v2{};
    engine::Vec3 _v3{};
    std::vector<int> _list;
    Mode _mode = Mode::Off;
    engine::Handle<engine::Node> _node;
    Probe* _probe = nullptr;
    std::vector<engine::Handle<engine::Node>> _nodes;

    static void DescribeFields(engine::assets::ComponentType<Probe>& t) {
        t.Field("_f", &Probe::_f)
            .Field("_i", &Probe::_i)
            .Field("_b", &Probe::_b)
            .Field("_s", &Probe::_s)
            .Field("_v2", &Probe::_v2)
            .Field("_v3", &Probe::_v3)
            .Field("_list", &Probe::_list)
            .Field("_mode", &Probe::_mode, {{"Off", Mode::Off}, {"On", Mode::On}})
            .Field("_node", &Probe::_node)
            .Field("_probe", &Probe::_probe)
            .Field("_nodes", &Probe::_nodes);
    }
};

struct Harness {
    engine::assets::ComponentRegistry registry;
    engine::assets::TemplateLoader loader{registry};
    engine::LogCapture quiet; // loaders log bad references; keep the fuzzer's output readable
    Harness() { registry.Register<Probe>("Probe"); }
};

size_t loadedCount = 0;

void Feed(const uint8_t* data, size_t size) {
    static Harness harness;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::World world;
    engine::assets::DataErrors errors;
    if (auto t = harness.loader.LoadTemplateText(text, "Fuzz", "fuzz.json", errors)) {
        engine::assets::TemplateInstantiator::Instantiate(world, *t);
        ++loadedCount;
    }
    if (auto s = harness.loader.LoadSceneText(text, "Fuzz", "fuzz.json", errors)) {
        engine::assets::TemplateInstantiator::BuildScene(world, *s, world.ActiveScene());
        ++loadedCount;
    }
    world.Tick(0.02f);
    harness.quiet.Clear();
}

} // namespace

TAMBLOR_FUZZ_ENTRY(Feed, loadedCount)
