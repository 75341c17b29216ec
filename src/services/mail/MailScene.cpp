/*
 * Puts the mail manager into a scene, below the given root.
 */
#include "services/mail/MailScene.h"

#include "engine/scene/SceneObject.h"
#include "services/mail/MailManager.h"

namespace plink {

void AddMail(SceneObject& root) {
    root.AddChild("MailManager").Add<MailManager>();
}

} // namespace plink
