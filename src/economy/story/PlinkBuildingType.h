#pragma once

namespace plink {

// The kinds of building that a story stage can ask for.
enum class PlinkBuildingType { ANY, TROOPS, TOWERS, SILO_VAZI, WATATREE, WINTATREE, FLAMTREE, ROKTREE, SHADOTREE };

} // namespace plink
