// Puts level pictures side by side on one PNG, four to a row, each scaled to a quarter:
//   level_sheet OUT.png IN.png [IN.png ...]
// tools/levels/level_sheet.py takes the pictures (one screenshot a level) and runs this.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int COLUMNS = 4;
constexpr int THUMB_W = 480;
constexpr int THUMB_H = 270;
constexpr int GAP = 8;

// Lets unique_ptr release surfaces through SDL, so the early returns and the continue in main free
// them too.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: level_sheet OUT.png IN.png [IN.png ...]\n");
        return 2;
    }
    const int count = argc - 2;
    // Rounds up so a part-filled last row still gets its space: 5 pictures give (5 + 3) / 4 = 2
    // rows.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    // One more gap than cells leaves a border on both outer edges: 4 * 480 + 5 * 8 = 1960 pixels.
    const int width = COLUMNS * THUMB_W + (COLUMNS + 1) * GAP;
    const int height = rows * THUMB_H + (rows + 1) * GAP;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
        std::fprintf(stderr, "level_sheet: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 24, 28, 40, 255));
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const char* path = argv[i + 2];
        Surface picture(IMG_Load(path));
        if (!picture) {
            std::fprintf(stderr, "level_sheet: %s: %s\n", path, IMG_GetError());
            // A picture that fails leaves its cell in the background colour; the later ones keep
            // their places because the cell comes from i.
            ++failed;
            continue;
        }
        Surface converted(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
        // Column from the remainder, row from the quotient: i = 5 lands at x = 8 + 488 = 496, y =
        // 8 + 278 = 286.
        SDL_Rect to{GAP + (i % COLUMNS) * (THUMB_W + GAP), GAP + (i / COLUMNS) * (THUMB_H + GAP), THUMB_W, THUMB_H};
        if (!converted || SDL_BlitScaled(converted.get(), nullptr, sheet.get(), &to) != 0) {
            std::fprintf(stderr, "level_sheet: %s: %s\n", path, SDL_GetError());
            ++failed;
        }
    }
    if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
        std::fprintf(stderr, "level_sheet: %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // The sheet is written even when some pictures failed; the exit code still reports them.
    return failed == 0 ? 0 : 1;
}
