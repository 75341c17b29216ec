#pragma once

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace plink {

// Destroys its object once a delay has passed and the last particle has gone.
class ParticleSystemDestroy : public Component {
public:
    void OnStart() override {
        if (!m_ParticleSystem)
            m_ParticleSystem = Owner().Get<ParticleSystem>();
    }
    void OnFrame() override {
        m_DestroyDelay -= Time::Delta();
        if (m_DestroyDelay <= 0.0f && m_ParticleSystem && !m_ParticleSystem->IsAlive())
            Owner().Destroy();
    }

    // The one on its own object unless set. The systems below it count too.
    Handle<ParticleSystem> m_ParticleSystem;
    float m_DestroyDelay = 0.5f; // seconds
};

} // namespace plink
