#pragma once

namespace plink {

class SceneObject;

// The hot button that offers Gems for an advertisement.
void RegisterGemShopTemplates();

// The gem shop's tab. Comes after AddHud.
void AddGemShop(SceneObject& root);

} // namespace plink
