#pragma once

// For the builders of model and effect templates: each of these adds the sources, clips and components with which an
// object sounds from where it stands. Such sounds are heard as the camera comes close.
namespace plink {

class Audio_BuildingData;
class Audio_UnitData;
class SceneObject;

enum class UnitSoundSet { Tiko, Varn, Kogg, Tower };

Audio_UnitData& AddUnitSounds(SceneObject& model, UnitSoundSet set);
// On the object that has the building's Animator, whose clip events then play them.
Audio_BuildingData& AddBuildingSounds(SceneObject& model);
// It carries to the home view. The effect must live for a second to be heard out.
void AddExplosionSound(SceneObject& effect);

} // namespace plink
