// Renders every state of every animator controller in content/animators, frame by frame, into one PNG
// for checking the art by eye:  contact_sheet [out.png]
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int WIDTH = 1920;
// Half the sheet is 960 pixels, and 660 remain after the label: six whole cells. A seventh frame
// would reach into the other half.
constexpr int CELL = 104;  // pixels per frame cell
constexpr int ROW = 124;   // pixels per state row
constexpr int LABEL = 300; // pixels of label before the frames
constexpr int HEADER = 70;
constexpr float PPU = 64; // pixels per world unit on the 1x page

// Label text and grid position of one state, collected while its frames are placed and drawn later
// by the screen pass.
struct Row {
    std::string controller, state, detail;
    int column, row;
};
} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "contact_sheet.png";
    animation::AnimatorLibrary library;
    library.LoadFolder(std::string(TAMBLOR_CONTENT_DIR) + "/animators");
    if (library.Names().empty()) {
        std::fprintf(stderr, "contact_sheet: no animators found\n");
        return 1;
    }
    int states = 0;
    // Only the first layer of each controller is counted, and the placing loop below must walk the
    // same layer or the grid size no longer fits.
    for (auto& name : library.Names()) states += static_cast<int>(library.Find(name)->Layers()[0].states.size());
    // Rounds up, so the left half takes the odd state: 7 states give 4 rows, filled 4 and 3. The
    // sheet is then 70 + 4 * 124 + 20 = 586 pixels high.
    int rowsPerColumn = (states + 1) / 2;
    int height = HEADER + rowsPerColumn * ROW + 20;

    std::string error;
    auto renderer = render::SdlRenderer::CreateOffscreen(WIDTH, height, error);
    if (!renderer) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    renderer->Fonts().SetFontFile(std::string(TAMBLOR_GENERATED_DIR) + "/fonts/DejaVuSans.ttf");
    auto atlas =
        render::TextureAtlas::Load(*renderer, std::string(TAMBLOR_GENERATED_DIR) + "/art/atlas.json", 1, error);
    if (!atlas) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }

    // Declared after the renderer and the atlas so that it is destroyed before them: the render
    // system is given the renderer by reference and the animators a raw atlas pointer.
    World world;
    auto& rs = world.AddSystem<render::RenderSystem>(SystemOrder::Render, *renderer);
    // One world unit is 64 pixels and the world's origin is the sheet's bottom-left corner.
    rs.GetCamera().SetAspect(0);
    // Dividing the pixel height by PPU makes one sheet pixel 1/64 of a world unit, the scale used
    // for the node positions below.
    rs.GetCamera().SetViewHeight(height / PPU);
    rs.GetCamera().SetCenter({WIDTH / PPU / 2, height / PPU / 2});
    rs.SetBackgroundColor({214, 230, 242, 255});

    std::vector<Row> rows;
    int index = 0;
    for (auto& name : library.Names()) {
        auto controller = library.Find(name);
        for (auto& st : controller->Layers()[0].states) {
            // States fill the left half from top to bottom, then the right: with 4 rows, index 5
            // lands in column 1, row 1.
            int column = index / rowsPerColumn, row = index % rowsPerColumn;
            ++index;
            char detail[96];
            std::snprintf(detail, sizeof detail, "%zu frame%s, %g fps, %s", st.frames.size(),
                          st.frames.size() == 1 ? "" : "s", st.fps, st.loop ? "loop" : "once");
            rows.push_back({name, st.name, detail, column, row});
            int n = static_cast<int>(st.frames.size());
            // One node per frame, each frozen at its own time. With 4 frames the times are 0.125,
            // 0.375, 0.625 and 0.875; the half step keeps them off the frame boundaries, where
            // rounding could pick a neighbour.
            for (int i = 0; i < n; ++i) {
                // Centre of the cell: column 1, frame 2 gives 960 + 300 + 208 + 52 = 1520.
                float px = column * (WIDTH / 2.0f) + LABEL + i * CELL + CELL / 2.0f;
                float py = HEADER + row * ROW + ROW / 2.0f;
                Node* node = world.CreateNode(name + "/" + st.name);
                // py counts down from the top while world y goes up, hence height - py.
                node->SetLocalPosition({px / PPU, (height - py) / PPU, 0});
                auto* sprite = node->AddComponent<render::SpriteRenderer>();
                auto* animator = node->AddComponent<animation::Animator>();
                animator->SetController(controller, atlas.get());
                // Each cell shows one frame: the middle of its slice of the first pass.
                animator->Play(st.name, 0, (i + 0.5f) / n);
                if (const render::Sprite* s = animator->CurrentSprite(); s && s->IsValid()) {
                    // Shrinks the longer side to 96 pixels, leaving a margin of 4 on each side; a
                    // 192-pixel picture gets 0.5. Smaller pictures keep their size.
                    float fit = std::min(1.0f, (CELL - 8) / static_cast<float>(std::max(s->region.w, s->region.h)));
                    node->SetLocalScale({fit, fit, 1});
                } else {
                    std::fprintf(stderr, "contact_sheet: %s/%s frame %d has no picture\n", name.c_str(),
                                 st.name.c_str(), i);
                }
                (void)sprite;
            }
        }
    }
    // The lambda holds rows and library by reference, so both must live until the frame is
    // rendered below.
    rs.AddScreenPass(0, [&](render::Renderer& r) {
        r.DrawText("Animator states: " + std::to_string(states) + " in " + std::to_string(library.Names().size()) +
                       " controllers",
                   30, {24, 18}, {35, 38, 58, 255});
        for (auto& row : rows) {
            float x = row.column * (WIDTH / 2.0f) + 24, y = HEADER + row.row * ROW;
            r.FillRect({x - 12, y + 4, WIDTH / 2.0f - 24, 2}, {170, 190, 210, 255});
            r.DrawText(row.controller, 18, {x, y + 30}, {90, 100, 120, 255});
            r.DrawText(row.state, 26, {x, y + 52}, {35, 38, 58, 255});
            r.DrawText(row.detail, 15, {x, y + 86}, {90, 100, 120, 255});
        }
    });
    // The nodes and labels are only drawn here, so everything must be set up before this call.
    if (!render::RunFramesAndScreenshot(world, rs, 1, out, error)) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("contact_sheet: %d states written to %s\n", states, out.c_str());
    return 0;
}
