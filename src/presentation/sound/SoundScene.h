#pragma once

namespace plink {

class SceneObject;

// The sound manager with its sources, clips and snapshots. Add it before whatever builds the island: the music that it
// queues when it starts is begun by the load-complete event.
void AddSound(SceneObject& root);

} // namespace plink
