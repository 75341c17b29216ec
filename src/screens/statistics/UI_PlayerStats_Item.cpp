#include "screens/statistics/UI_PlayerStats_Item.h"

#include "engine/ui/kit/Kit.h"
#include "world/buildings/BuildingQuantityData.h"
#include "world/troops/TroopQuantityData.h"

namespace plink {

using namespace kit;

void UI_PlayerStats_Item::Build(SceneObject& root) {
    AddCard(Spot::On(root), Surface::Well);
    root.Add<UI_PlayerStats_Item>().m_ItemIcon = AddIcon({root, "Icon", At::Fill().Inset(4)});
}

void UI_PlayerStats_Item::Initialise(const BuildingQuantityData& kind) {
    m_ItemIcon->SetPicture("UI/UIAssets/BuildingIcons/" + kind.m_TechName);
}

void UI_PlayerStats_Item::Initialise(const TroopQuantityData& kind) {
    m_ItemIcon->SetPicture("UI/UIAssets/UnitIcons/" + kind.m_TechName);
}

} // namespace plink
