/*
 * Answers the events of the banner's animation and ends the banner in one of two ways. DestroyMe
 * announces the raid's start and then removes the banner. A prestige event that comes first
 * removes it too, but no raid follows.
 */
#include "world/raids/UI_PirateBannerScript.h"

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "presentation/sound/SoundInterface.h"
#include "world/raids/RareEventState.h"

namespace plink {

void UI_PirateBannerScript::OnStart() {
    GlobalEvents::OnPrestigeEvent.Add(this, &UI_PirateBannerScript::DestroyWithoutStarting);
}

void UI_PirateBannerScript::OnDestroy() {
    GlobalEvents::OnPrestigeEvent.Remove(this, &UI_PirateBannerScript::DestroyWithoutStarting);
}

void UI_PirateBannerScript::PlayExplosion() {
    SoundInterface::Forward(&SoundMusicManager::PlayExplosion);
}

void UI_PirateBannerScript::PlayRareSpawnSword() {
    SoundInterface::Forward(&SoundMusicManager::PlayRareSpawnSword);
}

void UI_PirateBannerScript::PlayRareSpawnZoom() {
    SoundInterface::Forward(&SoundMusicManager::PlayRareSpawnZoom);
}

void UI_PirateBannerScript::DestroyMe() {
    // The event carries the type as a plain number, hence the cast.
    GlobalEvents::SendRareSpawnEventStarted(int(RareEventType::RARE_SHIP));
    Owner().Destroy();
}

void UI_PirateBannerScript::DestroyWithoutStarting() {
    Owner().Destroy();
}

} // namespace plink
