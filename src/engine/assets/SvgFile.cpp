/*
 * Parses SVG text, reads the size and border from its root, replaces each <use> by a copy of its
 * target, and prints the result back to text. The Picture gets a function that rasterises this
 * text later. The helpers report trouble by throwing Malformed, which Parse turns into one log
 * entry and an empty picture.
 */
#include "engine/assets/SvgFile.h"

#include "engine/assets/Resources.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace plink {
namespace {

constexpr int kLargestSide = 2040;
// Stops files that use each other.
constexpr int kMostUses = 1000;

// The offset counts bytes into the text given to Parse, which works out the line from it.
struct Malformed {
    std::ptrdiff_t offset;
    std::string problem;
};

// Stops at the first thing that is not a number, so blanks must separate them: "0 0 24 24" gives
// four, "0,0,24,24" only one. A missing attribute gives none.
std::vector<float> ReadNumbers(const pugi::xml_attribute& attribute) {
    std::istringstream text(attribute.value());
    std::vector<float> numbers;
    for (float number = 0.0f; text >> number;)
        numbers.push_back(number);
    return numbers;
}

glm::ivec2 ReadSize(const pugi::xml_node& root) {
    const std::vector<float> box = ReadNumbers(root.attribute("viewBox"));
    // Each side falls back to the viewBox by itself: a viewBox of "0 0 24 16" with a width of 48
    // gives 48 by 16.
    const Vec2 size(root.attribute("width").as_float(box.size() == 4 ? box[2] : 0.0f),
                    root.attribute("height").as_float(box.size() == 4 ? box[3] : 0.0f));
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(size.x >= 1.0f && size.y >= 1.0f && size.x <= kLargestSide && size.y <= kLargestSide))
        throw Malformed{root.offset_debug(),
                        fmt::format("<svg> needs a viewBox, or a width and a height, from 1 to {}", kLargestSide)};
    return glm::round(size);
}

PictureBorder ReadBorder(const pugi::xml_node& root) {
    const pugi::xml_attribute attribute = root.attribute("data-border");
    const std::vector<float> widths = ReadNumbers(attribute);
    if (!attribute)
        return {};
    if (widths.size() == 1)
        return {widths[0], widths[0], widths[0], widths[0]};
    // The text runs left, top, right, bottom, unlike the fields: "1 2 3 4" gives a top of 2 and a
    // bottom of 4.
    if (widths.size() == 4)
        return {.left = widths[0], .bottom = widths[3], .right = widths[2], .top = widths[1]};
    throw Malformed{root.offset_debug(), "data-border is one width, or four: left, top, right, bottom"};
}

// Makes the <use> a group around a copy of the element that it names, as "#id" or "path#id".
void ExpandUse(pugi::xml_node use) {
    const std::string_view target = use.attribute("href").as_string(use.attribute("xlink:href").value());
    // "icons/a#b" splits into "icons/a" and "b", and "#b" into an empty path and "b". Without a
    // mark the id is empty, which matches nothing and ends in the error below.
    const std::size_t mark = std::min(target.find('#'), target.size());
    const std::string_view path = target.substr(0, mark);
    const std::string_view id = target.substr(std::min(mark + 1, target.size()));
    // Declared out here because the element found may lie in it and must last until it is copied.
    pugi::xml_document other;
    if (!path.empty())
        other.load_string(Resources::Read(SvgFile::FileOf(path)).value_or("").c_str());
    const pugi::xml_node original = (path.empty() ? use.root() : other.root()).find_node([&](pugi::xml_node node) {
        return !id.empty() && id == node.attribute("id").value();
    });
    if (!original)
        throw Malformed{use.offset_debug(), fmt::format("<use> finds no \"{}\"", target)};
    // An element that contains this <use> would bring the <use> along in every copy.
    for (pugi::xml_node above = use; above; above = above.parent())
        if (above == original)
            throw Malformed{original.offset_debug(), fmt::format("\"{}\" uses itself", target)};

    pugi::xml_node moved = use.append_child("g");
    moved.append_attribute("transform") =
        fmt::format("translate({} {})", use.attribute("x").as_float(), use.attribute("y").as_float()).c_str();
    pugi::xml_node copy = moved.append_copy(original);
    // Otherwise a later search for the id could meet this copy before the element itself.
    copy.remove_attribute("id");
    // Within the copy, a <use> that names no file goes on meaning the file that it came from.
    for (const pugi::xpath_node& nested : copy.select_nodes("descendant-or-self::use[starts-with(@href, '#')]")) {
        // In a copy out of "icons/a", the link "#b" becomes "icons/a#b". With an empty path it
        // stays the same.
        pugi::xml_attribute link = nested.node().attribute("href");
        link = fmt::format("{}{}", path, link.value()).c_str();
    }
    // The new name keeps ExpandUses from finding this element again, while attributes such as a
    // fill remain and act on the group.
    use.set_name("g");
}

void ExpandUses(pugi::xml_node root) {
    const auto isUse = [](pugi::xml_node node) { return std::string_view(node.name()) == "use"; };
    // Searches from the root each time, since a copy may bring in further <use> elements.
    for (int count = 0; pugi::xml_node use = root.find_node(isUse); ++count) {
        if (count == kMostUses)
            throw Malformed{root.offset_debug(), "there are too many <use> elements; does one use itself?"};
        ExpandUse(use);
    }
}

} // namespace

std::string SvgFile::FileOf(std::string_view path) {
    return fmt::format("{}{}{}", kFolder, path, kExtension);
}

Picture SvgFile::Load(std::string_view path) {
    return Parse(path, Resources::Require(FileOf(path)));
}

Picture SvgFile::Parse(std::string_view path, std::string_view text) {
    try {
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
            throw Malformed{result.offset, result.description()};
        // A document without an <svg> gives a null node, whose size reads as 0, so ReadSize
        // refuses it.
        const pugi::xml_node root = document.child("svg");
        const glm::ivec2 size = ReadSize(root);
        const PictureBorder border = ReadBorder(root);
        ExpandUses(root);
        std::ostringstream expanded;
        root.print(expanded, "", pugi::format_raw);
        // The function owns its text, as the document is gone by the time it runs. The name is the
        // last part of the path, or all of it if there is no slash.
        return {std::string(path.substr(path.rfind('/') + 1)), size,
                [svg = expanded.str(), size] { return Bitmap::FromSvg(svg, size.x, size.y); }, border};
    } catch (const Malformed& error) {
        const std::string_view before = text.substr(0, std::max<std::ptrdiff_t>(error.offset, 0));
        Resources::ReportMalformed(FileOf(path), 1 + int(std::ranges::count(before, '\n')), error.problem);
        return {};
    }
}

} // namespace plink
