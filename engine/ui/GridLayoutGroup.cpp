/*
 * Recomputes the whole grid from the current children on each call and keeps nothing in between,
 * so sibling order alone decides which cell a child gets.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> cells;
    for (auto& child : GetNode().Children())
        if (child->IsActiveSelf() && !child->IsDestroying())
            if (auto* rt = child->GetComponent<RectTransform>()) cells.push_back(rt);
    if (cells.empty()) return;
    // Zero or negative columns count as one, which keeps the divisions below valid.
    const int perRow = std::max(1, columns);
    const int count = static_cast<int>(cells.size());
    // Rounds up: 10 cells at 4 per row give 13 / 4 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const int used = std::min(count, perRow);
    const float width = used * cellSize.x + (used - 1) * spacing.x;
    const float height = rows * cellSize.y + (rows - 1) * spacing.y;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, column = i % perRow;
        RectTransform& rt = *cells[i];
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = cellSize;
        // Four columns of width 100 without spacing put the first centre at -200 + 50 = -150. Rows
        // subtract because y points up.
        rt.anchoredPosition = {-width * 0.5f + cellSize.x * 0.5f + column * (cellSize.x + spacing.x),
                               height * 0.5f - cellSize.y * 0.5f - row * (cellSize.y + spacing.y)};
    }
}

} // namespace engine::ui
