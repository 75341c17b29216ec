/*
 * Climbs once, at start, from its own object to the topmost parent and lists the animators found
 * below it, filtered by object name. Animators created later are not picked up.
 */
#include "presentation/animation/AnimatorManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/Strings.h"

namespace plink {

void AnimatorManager::OnStart() {
    constexpr std::string_view kLeftOut[] = {"UI", "PLINK_ISLAND_HEAD", "Logo"};
    const SceneObject* root = &Owner();
    while (root->Parent())
        root = root->Parent();
    for (Animator* animator : root->GetAllInChildren<Animator>()) {
        const std::string& name = animator->Owner().Name();
        // A name that merely contains one of the words is left out, so "LogoSmall" is skipped too.
        if (std::ranges::none_of(kLeftOut, [&name](std::string_view part) { return Strings::Contains(name, part); }))
            m_AnimatorList.emplace_back(animator);
    }
}

} // namespace plink
