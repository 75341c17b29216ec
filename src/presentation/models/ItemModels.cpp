/*
 * Turns the item list into troops, buildings and facilities, and makes icons from them.
 * ReadSections splits the text into sections, BaseOf makes an item of a section, and AddForms
 * multiplies troops and buildings by stars and colours. The results sit in one Items object that
 * the lookups and the icon sources share. Facilities have no forms and are reached by their place
 * in the list, not by id.
 */
#include "presentation/models/ItemModels.h"

#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "engine/core/Local.h"
#include "engine/render/ModelIcon.h"
#include "foundation/text/Strings.h"

namespace plink {

namespace {

constexpr std::string_view kItemList = "text/items.ini";
constexpr std::string_view kFacilityIcon = "FAC_";
// Stands for a form without a suffix. It is the fallback when a section lacks the key, and can
// also be listed beside others: "plain RED" gives the bare id and one ending in "_RED".
constexpr std::string_view kPlain = "plain";

// A rainbow has no one colour: its recipe paints it by its tag.
constexpr std::pair<std::string_view, std::uint32_t> kAccents[] = {
    {"red", 0xE8564A},   {"blue", 0x4A8FE8},     {"cyan", 0x3FDCF0},    {"violet", 0xA566F0}, {"purple", 0x9A6BE0},
    {"green", 0x5CC24A}, {"yellow", 0xFFD84A},   {"pink", 0xFF8FB4},    {"orange", 0xFF9438}, {"verdant", 0x74CF62},
    {"azure", 0x62BDF5}, {"glazed", 0xFF9EC4},   {"sugared", 0x9FE0E8}, {"fiesta", 0xF2543D}, {"cirque", 0x6C63E0},
    {"sunny", 0xFFC93C}, {"tropical", 0x25C9A8},
};

// A base as the file lists it.
struct Section {
    // These are views into the text given to ReadSections, so a section must not outlive that
    // text. BaseOf copies what an item keeps.
    std::string_view base;
    std::map<std::string_view, std::string_view> values;

    std::string_view Value(std::string_view key, std::string_view fallback = {}) const {
        const auto found = values.find(key);
        return found != values.end() ? found->second : fallback;
    }
};

std::vector<Section> ReadSections(std::string_view text) {
    std::vector<Section> sections;
    for (const std::string_view line : Strings::SplitViews(text, "\r\n", Strings::EmptyPieces::Drop)) {
        // A line before the first heading, or one without an equals sign, is dropped. If a key is
        // repeated within a section, the later value replaces the earlier one.
        if (line.starts_with('['))
            sections.push_back({line.substr(1, line.find(']') - 1), {}});
        else if (const auto equals = line.find('='); !sections.empty() && equals != std::string_view::npos)
            sections.back().values[Strings::Trim(line.substr(0, equals))] = Strings::Trim(line.substr(equals + 1));
    }
    return sections;
}

void AddStars(ItemModel& item, std::string_view stars) {
    // Stars "2" append "_2STAR" and set level 2. Stars that are no number still go into the id,
    // but the level becomes 1.
    item.id.append("_").append(stars).append("STAR");
    item.variant.level = Strings::ParseInt(stars).value_or(1);
}

void AddColour(ItemModel& item, std::string_view colour) {
    item.id.append("_").append(colour);
    const std::string tag = Strings::ToLower(colour);
    item.variant.tags.insert(tag);
    // A colour missing from the table still gets its tag and its id suffix. Only the accent is
    // left as the base had it.
    for (const auto& [name, accent] : kAccents)
        if (name == tag)
            item.variant.palette["accent"] = accent;
}

// Appends the base at each of its star counts and in each of its colours.
void AddForms(const Section& section, const ItemModel& base, std::vector<ItemModel>& items) {
    // Stars "1 2" with variants "RED BLUE" give four items. Stars are added before the colour
    // because ids have the form base_2STAR_RED.
    for (const std::string_view stars : Strings::SplitViews(section.Value("stars", kPlain), " ")) {
        for (const std::string_view colour : Strings::SplitViews(section.Value("variants", kPlain), " ")) {
            ItemModel& item = items.emplace_back(base);
            if (stars != kPlain)
                AddStars(item, stars);
            if (colour != kPlain)
                AddColour(item, colour);
        }
    }
}

ItemModel BaseOf(const Section& section, const std::string& folder, std::string_view kindWord) {
    ItemModel item;
    item.id = item.base = section.base;
    // The kind word is cut out and the rest lowered, so "BUILD_TIKO_BARRACKS_ALL_01" becomes
    // "buildings/tiko_barracks_all_01".
    item.recipe = folder + Strings::ToLower(Strings::ReplaceAll(section.base, kindWord, ""));
    item.tiles = Strings::ParseInt(section.Value("tiles")).value_or(1);
    item.fires = section.Value("fires");
    item.moves = section.Value("moves");
    return item;
}

struct Items {
    Items() {
        // Held in a local until the loop ends, since the sections only point into it.
        const std::string text = Resources::Require(kItemList);
        for (const Section& section : ReadSections(text)) {
            // The first match decides, so a base with both "TROOP_" and "BUILD_" would be a troop.
            // A section that matches none of the three tests is ignored.
            if (Strings::Contains(section.base, "TROOP_")) {
                AddForms(section, BaseOf(section, "troops/", "TROOP_"), troops);
            } else if (Strings::Contains(section.base, "BUILD_")) {
                ItemModel base = BaseOf(section, "buildings/", "BUILD_");
                // Tagged before AddForms copies the base, so that every form carries the tile tag.
                base.variant.tags.insert("tiles" + std::to_string(base.tiles));
                AddForms(section, base, buildings);
            } else if (section.base.starts_with("PLK_FAC_")) {
                facilities.push_back(BaseOf(section, "facilities/", "PLK_FAC_"));
            }
        }
        // The index comes last because its keys and pointers refer to the items themselves, and a
        // vector that grows would move them. For equal ids the later item wins, and buildings come
        // after troops.
        for (const auto* list : {&troops, &buildings})
            for (const ItemModel& item : *list)
                byId[item.id] = &item;
    }

    std::vector<ItemModel> troops, buildings, facilities;
    std::map<std::string_view, const ItemModel*> byId;
};

} // namespace

const ItemModel* ItemModels::Find(std::string_view id) {
    const auto& byId = Local<Items>().byId;
    const auto found = byId.find(id);
    return found != byId.end() ? found->second : nullptr;
}

const std::vector<ItemModel>& ItemModels::Troops() {
    return Local<Items>().troops;
}

const std::vector<ItemModel>& ItemModels::Buildings() {
    return Local<Items>().buildings;
}

const std::vector<ItemModel>& ItemModels::Facilities() {
    return Local<Items>().facilities;
}

void ItemModels::RegisterIcons() {
    // The source keeps the function rather than the list, so the list is asked for only when a
    // picture is wanted. An id from the other list gives an empty picture.
    const auto addItemIcons = [](const char* folder, const std::vector<ItemModel>& (*kind)()) {
        Pictures::AddSource(folder, [kind](std::string_view id) {
            const auto item = std::ranges::find(kind(), id, &ItemModel::id);
            return item != kind().end() ? MakeModelIcon(item->id, item->recipe, item->variant) : Picture();
        });
    };
    addItemIcons("UI/UIAssets/UnitIcons/", Troops);
    addItemIcons("UI/UIAssets/BuildingIcons/", Buildings);
    Pictures::AddSource("UI/UIAssets/FacilityIcons/", [](std::string_view name) {
        // "FAC_03" gives 3 and so the facility at index 2. Zero stands for a wrong prefix or an
        // unreadable number and fails the range check below. Reordering the facilities in the list
        // therefore changes which icon a number shows.
        const int number =
            name.starts_with(kFacilityIcon) ? Strings::ParseInt(name.substr(kFacilityIcon.size())).value_or(0) : 0;
        if (number < 1 || number > std::ssize(Facilities()))
            return Picture();
        return MakeModelIcon(std::string(name), Facilities()[number - 1].recipe);
    });
}

} // namespace plink
