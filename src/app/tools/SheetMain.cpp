/*
 * A command line tool that renders models, items or pictures to PNG files. ReadOptions turns the
 * arguments into Options, and Run starts an engine and sends them to WriteSheets or WriteView. For
 * sheets, the Add functions collect labelled cells, which are cut into pages, drawn by
 * DrawContactSheet and written by Save. Failures along the way are logged as errors rather than
 * thrown, and the log sink turns them into the exit code.
 */
#include "app/tools/ContactSheet.h"
#include "engine/Engine.h"
#include "engine/assets/Models.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelIcon.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "presentation/models/ItemModels.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>

namespace plink {
namespace {

constexpr std::string_view kUsage = R"(plink-sheet models|pictures OUT.png [OPTION...] [PREFIX...]
    A labelled contact sheet of everything whose name begins with a prefix. A long one goes on in OUT-2.png.
plink-sheet items OUT.png [OPTION...] [PREFIX...]
    Every troop, building and facility whose id begins with a prefix, at its own stars and colour, as its icon shows it.
plink-sheet view OUT.png [OPTION...] MODEL...
    Models together, in perspective under the sky, as the game shows them.

--size PIXELS       of a cell, or of the view
--level N           the level to build
--tag TAG           a tag to build with; may be repeated
--color SLOT=RRGGBB swaps a palette slot; may be repeated
--levels            levels 1 to 5 side by side
--turn              from the front, the side, the back and above
--yaw DEGREES       where the camera looks: 180 is at the front
--pitch DEGREES
)";

// Sets how many cells go across a sheet, and is also the largest size that --size accepts.
constexpr int kSheetPixels = 1600;
constexpr int kViewPixels = 1000;
constexpr float kViewFieldDegrees = 30.0f;

struct Options {
    std::string mode;
    std::filesystem::path output;
    std::vector<std::string> names;
    // Stays empty unless --size is given, so that a view can fall back on kViewPixels. Sheets read
    // style.size instead, which has a default of its own.
    std::optional<int> size;
    ModelVariant variant;
    IconStyle style;
    bool levels = false;
    bool turn = false;
};

// The whole text must be used up: "12px" is refused, and so is an empty one. A minus sign is
// accepted, which angles may need.
int ReadInt(std::string_view text, int base = 10) {
    int value = 0;
    if (text.empty() || std::from_chars(text.data(), text.data() + text.size(), value, base).ptr != text.end())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return value;
}

Options ReadOptions(std::span<char*> arguments) {
    const auto next = [&]() -> std::string {
        if (arguments.empty())
            throw std::invalid_argument("an argument is missing");
        // The exchange shortens the span but hands back the old one, whose front is the word just
        // taken.
        return std::exchange(arguments, arguments.subspan(1)).front();
    };
    // Members in braces are initialised in order, so the mode is read before the output path.
    Options options{.mode = next(), .output = next()};
    while (!arguments.empty()) {
        const std::string word = next();
        if (word == "--size") {
            // A size outside the range is moved to its nearest end without complaint: 10 becomes
            // 32. Both copies are set, one for views and one for sheets.
            options.size = options.style.size = std::clamp(ReadInt(next()), 32, kSheetPixels);
        } else if (word == "--level") {
            options.variant.level = ReadInt(next());
        } else if (word == "--tag") {
            options.variant.tags.insert(next());
        } else if (word == "--color") {
            const std::string swap = next();
            // For "trim=FF8800", the slot is "trim" and the rest is read as a hexadecimal number.
            options.variant.palette[swap.substr(0, swap.find('='))] = ReadInt(swap.substr(swap.find('=') + 1), 16);
        } else if (word == "--yaw") {
            options.style.yaw = float(ReadInt(next()));
        } else if (word == "--pitch") {
            options.style.pitch = float(ReadInt(next()));
        } else if (word == "--levels") {
            options.levels = true;
        } else if (word == "--turn") {
            options.turn = true;
        } else if (word.starts_with("--")) {
            throw std::invalid_argument(fmt::format("there is no option {}", word));
        } else {
            options.names.push_back(word);
        }
    }
    // With no prefix given, a single empty one stands in, and every item id begins with that.
    if (options.names.empty())
        options.names.emplace_back();
    return options;
}

// Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole name comes back.
std::string LastSegment(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

// One model is one row of the sheet if it is shown in several ways.
std::vector<std::pair<ModelVariant, IconStyle>> WaysToShow(const Options& options) {
    // With --turn, the first way keeps the angle asked for and the other four take the fixed ones.
    // If --levels is given too, both change together rather than in every pairing: the third way
    // is level 3 seen from yaw 270.
    std::vector ways(options.levels || options.turn ? 5 : 1, std::pair(options.variant, options.style));
    constexpr Vec2 kAngles[] = {{180.0f, 5.0f}, {270.0f, 5.0f}, {30.0f, 24.0f}, {180.0f, 80.0f}};
    for (std::size_t i = 0; i < ways.size(); ++i) {
        if (options.levels)
            ways[i].first.level = int(i) + 1;
        if (options.turn && i > 0) {
            ways[i].second.yaw = kAngles[i - 1].x;
            ways[i].second.pitch = kAngles[i - 1].y;
        }
    }
    return ways;
}

void AddModelCells(const std::string& prefix, const Options& options, std::vector<SheetCell>& cells) {
    for (const std::string& name : Models::List(prefix)) {
        for (const auto& [variant, style] : WaysToShow(options)) {
            // A model that cannot be built still gets a cell, marked as malformed, so that it
            // stands out on the sheet instead of being missed.
            const ModelRef model = Models::Find(name, variant);
            // A recipe that only defines colours and parts.
            if (model && model->vertices.empty())
                continue;
            const Vec3 size = model ? model->bounds.Size() : Vec3(0.0f);
            cells.push_back({Picture::FromBitmap(RenderModelIcon(model, style)), LastSegment(name),
                             model ? fmt::format("{} tris, {:.2f} x {:.2f} x {:.2f}", model->TriangleCount(), size.x,
                                                 size.y, size.z)
                                   : "malformed"});
        }
    }
}

void AddItemCells(const std::string& prefix, const Options& options, std::vector<SheetCell>& cells) {
    for (const auto* list : {&ItemModels::Troops(), &ItemModels::Buildings(), &ItemModels::Facilities()}) {
        for (const ItemModel& item : *list) {
            if (!item.id.starts_with(prefix))
                continue;
            // Items bring their own variant, so --level, --tag and --color change nothing here,
            // while the size and the angles still apply.
            const ModelRef model = Models::Find(item.recipe, item.variant);
            cells.push_back(
                {Picture::FromBitmap(RenderModelIcon(model, options.style)), item.id,
                 model ? fmt::format("{}, {} tris", LastSegment(item.recipe), model->TriangleCount()) : "malformed"});
        }
    }
}

void AddPictureCells(const std::string& prefix, std::vector<SheetCell>& cells) {
    for (const std::string& path : Pictures::List(prefix)) {
        const Picture picture = Pictures::Find(path);
        cells.push_back({picture, LastSegment(path),
                         picture ? fmt::format("{} x {}", picture.Size().x, picture.Size().y) : "malformed"});
    }
}

void Save(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The flush belongs to the test: without it, a write that fails late, as on a full disk, would
    // come to light only when the stream closes, where nobody looks.
    if (bitmap.IsEmpty() || !(std::ofstream(file, std::ios::binary) << bitmap.ToPng() << std::flush))
        Log::Error(fmt::format("Cannot write {}", file.string()));
    else
        fmt::print("{}\n", file.string());
}

void WriteSheets(const Options& options) {
    std::vector<SheetCell> cells;
    for (const std::string& prefix : options.names) {
        if (options.mode == "models")
            AddModelCells(prefix, options, cells);
        else if (options.mode == "items")
            AddItemCells(prefix, options, cells);
        else
            AddPictureCells(prefix, cells);
    }
    // This makes the run fail, and as there is nothing to page through, no file is written.
    if (cells.empty())
        Log::Error(fmt::format("There are no such {}", options.mode));

    // At 128 pixels, ten cells fit across and a page holds 100. With --levels or --turn there are
    // 5 columns but still ten rows, so 50. A page is always a whole number of rows, and even the
    // largest cells get one column.
    const int across = std::max(kSheetPixels / (options.style.size + 32), 1);
    const int columns = options.levels || options.turn ? int(WaysToShow(options).size()) : across;
    const std::size_t perPage = std::size_t(columns) * across;
    for (std::size_t first = 0; first < cells.size(); first += perPage) {
        std::filesystem::path file = options.output;
        // The name is built from the output path anew for each page, so numbers do not pile up.
        // The second page of "OUT.png" is "OUT-2.png", and the first keeps the plain name.
        if (first > 0)
            file.replace_filename(fmt::format("{}-{}.png", file.stem().string(), first / perPage + 1));
        const auto page = std::span(cells).subspan(first, std::min(perPage, cells.size() - first));
        Save(DrawContactSheet(page, columns, options.style.size), file);
    }
}

void WriteView(const Options& options) {
    Bounds bounds;
    for (const std::string& name : options.names) {
        const ModelRef model = Models::Find(name, options.variant);
        // One missing model gives up the whole view, and no picture is written.
        if (!model) {
            Log::Error(fmt::format("Cannot show \"{}\"", name));
            return;
        }
        bounds = {glm::min(bounds.min, model->bounds.min), glm::max(bounds.max, model->bounds.max)};
        Instantiate(name, [&](SceneObject& root) { Models::AddTo(root, name, options.variant); });
    }
    Instantiate("Camera", [&](SceneObject& root) {
        root.Add<Camera>().m_FieldOfView = kViewFieldDegrees;
        root.SetEuler({options.style.pitch, options.style.yaw, 0.0f});
        // The camera backs away from the middle until a ball of this radius just fills the field
        // of view. A diagonal of 10 gives a radius of 4 and, with half the field at 15 degrees, a
        // distance of about 15.5. The factor 0.4 frames more tightly than 0.5, which would take in
        // every corner. The angles must be set first, because Forward depends on them.
        const float radius = 0.4f * glm::length(bounds.Size());
        root.SetPosition(bounds.Center() -
                         root.Forward() * radius / std::sin(0.5f * kViewFieldDegrees * kDegreesToRadians));
    });
    Engine::Get().SetScreenSize(Vec2(float(options.size.value_or(kViewPixels))));
    Save(Renderer::CaptureScreen(), options.output);
}

int Run(std::span<char*> arguments) {
    const Options options = ReadOptions(arguments);
    if (options.mode != "models" && options.mode != "items" && options.mode != "pictures" && options.mode != "view")
        throw std::invalid_argument(fmt::format("there is no mode {}", options.mode));
    bool failed = false;
    // The sink is in place before the engine starts, so errors during its start count as well. A
    // single error is enough to make the exit code 1, though the remaining pages are still tried.
    Log::SetSink([&](LogLevel level, std::string_view message) {
        failed |= level == LogLevel::Error;
        fmt::print(stderr, "{}\n", message);
    });
    {
        const Engine engine;
        if (options.mode == "view")
            WriteView(options);
        else
            WriteSheets(options);
    }
    Log::SetSink({});
    return failed ? 1 : 0;
}

} // namespace
} // namespace plink

// Bad arguments print the usage and exit with 2, apart from the 1 for work that failed. Other
// exceptions are not caught here.
int main(int argc, char** argv) {
    try {
        return plink::Run(std::span(argv, argc).subspan(1));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "plink-sheet: {}\n\n{}", error.what(), plink::kUsage);
        return 2;
    }
}
