#pragma once

#include "engine/render/DrawList.h"

namespace plink {

// Sorts a frame's models into draw calls. All meshes lie in one buffer and each vertex finds its own instance, so one
// instanced call can draw any number of different models, as long as each of them appears equally often. A hundred
// different buildings are one call, and the number of calls is the number of different counts.
class ModelBatches {
public:
    // The instances of one model within a batch.
    struct Run {
        const Model* model;
        bool translucent;
        // Within Order().
        int first, count;
    };
    // Runs of the same count and translucency.
    using Batch = std::span<const Run>;

    void Sort(std::span<const DrawList::Instance> instances);

    // Indices of instances.
    std::span<const int> Order() const { return m_Order; }
    // The solid ones come first.
    std::span<const Batch> Batches() const { return m_Batches; }

private:
    std::vector<int> m_Order;
    std::vector<Run> m_Runs;
    std::vector<Batch> m_Batches;
};

} // namespace plink
