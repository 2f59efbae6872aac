/*
 * Builds gallery pages from the template files on disk. Each group folder is listed while the
 * pages are being added, and each subfolder or .json file found there becomes one page. The
 * listing yields names only; a page's callback asks the library for the templates behind them when
 * it is given a scene to fill. That callback keeps its own copy of the entry but a mere reference
 * to the library, so the library has to live as long as the pages.
 */
#include "gallery/TemplatePages.h"

#include "gallery/GalleryDrawables.h"
#include "gallery/GalleryPageKit.h"

#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace engine;

namespace {

/// Template folders shown, under the library's folder.
const char* const TEMPLATE_GROUPS[] = {"Characters", "Level"};
constexpr float SPACING = 2.0f;
// Labels go 0.7 below this and the view starts 1.25 below it, which keeps them inside the picture.
constexpr float GROUND_Y = -1.0f;

struct Entry {
    std::string name;               // "Level/Anvil", or the folder "Level/Crate"
    std::vector<std::string> kinds; // the templates of a folder; empty for a single template
};

// The templates of one group folder, files and folders in name order.
std::vector<Entry> ListGroup(const assets::ContentRoot& content, const std::string& folder, const std::string& group) {
    std::vector<Entry> entries;
    const auto path = content.Resolve(folder + "/" + group);
    std::error_code ec;
    // A missing group is logged and yields no entries, so the other group still gets its pages.
    if (!path || !std::filesystem::is_directory(*path, ec)) {
        Log::Error("Gallery: no template folder {}", content.DisplayName(folder + "/" + group));
        return entries;
    }
    auto stems = [](const std::filesystem::path& dir) {
        std::vector<std::string> names;
        std::error_code e;
        for (const auto& f : std::filesystem::directory_iterator(dir, e))
            if (f.is_regular_file(e) && f.path().extension() == ".json") names.push_back(f.path().stem().string());
        // Directory iteration has no defined order; sorting keeps kinds in the same places on each
        // machine.
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const auto& f : std::filesystem::directory_iterator(*path, ec)) {
        const std::string stem = f.path().stem().string();
        if (f.is_directory(ec))
            entries.push_back({group + "/" + f.path().filename().string(), stems(f.path())});
        else if (f.path().extension() == ".json")
            entries.push_back({group + "/" + stem, {}});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

// Makes one template at `at`, named under it unless the label is empty; a template that cannot be used
// has been logged by the library.
void Place(Scene& scene, assets::TemplateLibrary& templates, const std::string& name, Vec2 at,
           const std::string& label) {
    World& world = scene.GetWorld();
    // The label below is made even when the library returns nothing, so an unusable template
    // leaves a named gap in its row.
    if (assets::TemplatePtr made = templates.Get(name)) {
        assets::InstantiateOptions options;
        options.scene = &scene;
        options.position = Vec3(at);
        assets::TemplateInstantiator::Instantiate(world, *made, options);
    }
    if (label.empty()) return;
    Node* tag = world.CreateNode("Label " + label, scene);
    tag->SetPosition({at.x, GROUND_Y - 0.7f, 0});
    tag->AddComponent<GalleryLabel>(label);
}

} // namespace

void AddTemplateGalleryPages(platform::Gallery& gallery, assets::TemplateLibrary& templates,
                             const assets::ContentRoot& content, const std::string& templatesFolder) {
    for (const char* group : TEMPLATE_GROUPS)
        for (Entry& entry : ListGroup(content, templatesFolder, group)) {
            const bool kinds = !entry.kinds.empty();
            std::string description = kinds ? "every kind side by side, each let go above a ground"
                                            : "the template as content makes it, let go above a ground";
            gallery.Add(CaptionedPage(entry.name, std::move(description), [&templates, entry](Scene& scene) {
                // A single template has no kinds but still needs one place: count 1 gives a view 6
                // wide, three kinds give 10.
                const size_t count = std::max<size_t>(1, entry.kinds.size());
                const float width = SPACING * static_cast<float>(count) + 4.0f;
                FrameView(scene, {-width / 2, GROUND_Y - 1.25f, width, 4.5f});
                AddGround(scene, {0, GROUND_Y}, {width - 1.0f, 0.5f});
                if (entry.kinds.empty()) {
                    Place(scene, templates, entry.name, {0, 0.5f}, ""); // the caption names it
                    return;
                }
                for (size_t i = 0; i < entry.kinds.size(); ++i) {
                    // Centres the row on x = 0: three kinds stand at -2, 0 and 2, two at -1 and 1.
                    // The cast comes before the halving, so an even count keeps its half step.
                    const float x = SPACING * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
                    Place(scene, templates, entry.name + "/" + entry.kinds[i], {x, 0.5f}, entry.kinds[i]);
                }
            }));
        }
}
