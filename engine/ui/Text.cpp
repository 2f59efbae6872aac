/*
 * Splits the text into lines and draws each one at a pixel size scaled with the node, stacked
 * around the vertical centre of the quad's box.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"

#include <cmath>
#include <vector>

namespace engine::ui {

void Text::Draw(render::Renderer& renderer, const Canvas& canvas, float alpha) const {
    if (text.empty()) return;
    render::RectF box;
    float angle = 0;
    if (!ScreenQuad(canvas, box, angle)) return;
    render::Color c = FinalColor(alpha);
    if (c.a == 0) return;
    float px = fontSize * std::fabs(GetNode().LossyScale().y);
    if (px < 1) return;
    std::vector<std::string> lines;
    size_t start = 0;
    // The index runs one past the end so that the last line is stored without a closing newline.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    // One fixed sample gives every line the same height, whatever its letters.
    float lineHeight = renderer.MeasureText("Ag", px).y;
    // Two lines of height 30 in a box of height 100 start 20 below its top.
    float top = box.y + box.h * 0.5f - lineHeight * float(lines.size()) * 0.5f;
    float x = alignment == render::TextAlign::Left    ? box.x
              : alignment == render::TextAlign::Right ? box.x + box.w
                                                      : box.x + box.w * 0.5f;
    for (auto& line : lines) {
        // Blank lines draw nothing but still take up their height.
        if (!line.empty()) renderer.DrawText(line, px, {x, top}, c, alignment);
        top += lineHeight;
    }
}

} // namespace engine::ui
