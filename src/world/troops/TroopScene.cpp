#include "world/troops/TroopScene.h"

#include "engine/scene/SceneObject.h"
#include "foundation/text/TextTable.h"
#include "world/troops/AIManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

namespace {

constexpr std::string_view kCatalogue = "tables/troops.csv";
constexpr std::size_t kIdCell = 2;
constexpr std::size_t kSourceCell = 5;

} // namespace

void RegisterTroopTemplates() {}

void AddTroops(SceneObject& root) {
    root.AddChild("AIManager").Add<AIManager>();
    auto& manager = root.AddChild("TroopDataManager").Add<TroopDataManager>();
    for (const TextTable::Row& row : TextTable::Load(kCatalogue)) {
        if (row.size() > kSourceCell && row[kSourceCell] == "GEM")
            manager.m_GemTroopList.push_back(row[kIdCell]);
    }
}

} // namespace plink
