#pragma once

#include "engine/scene/Templates.h"

namespace plink {

class ParticleSystem;

// The shots of a raid, and its smoke, sparks and splinters. Every effect removes itself when it has played.
namespace RaidEffects {

ObjectTemplate Cannonball();
ObjectTemplate Lightning();
ObjectTemplate MuzzleFlash();
// A tower or a troop falls to pieces.
ObjectTemplate Collapse();
ObjectTemplate ShipExplosion();
ObjectTemplate ShipEscape();

// Two systems on a ship that emit only when they are told to.
ParticleSystem& AddHitSparks(SceneObject& ship);
ParticleSystem& AddHitSplinters(SceneObject& ship);

} // namespace RaidEffects

} // namespace plink
