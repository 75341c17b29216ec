/*
 * Groups a frame's instances into batches in three steps over shared arrays. Sorting the indices
 * brings equal models together, each stretch of them becomes a run, and neighbouring runs of equal
 * count become a batch. With models A, B, A, C, C, all solid, the batches are B alone, then A and
 * C with two each.
 */
#include "engine/render/ModelBatches.h"

#include <numeric>
#include <tuple>

namespace plink {

void ModelBatches::Sort(std::span<const DrawList::Instance> instances) {
    m_Order.resize(instances.size());
    std::iota(m_Order.begin(), m_Order.end(), 0);
    std::ranges::sort(m_Order, {}, [&](int i) { return std::tuple(instances[i].translucent, instances[i].model, i); });

    m_Runs.clear();
    for (int place = 0; place < int(m_Order.size()); ++place) {
        const DrawList::Instance& instance = instances[m_Order[place]];
        if (m_Runs.empty() || m_Runs.back().model != instance.model ||
            m_Runs.back().translucent != instance.translucent)
            m_Runs.push_back({instance.model, instance.translucent, place, 0});
        ++m_Runs.back().count;
    }
    // By first appearance within a batch, so that the picture does not depend on where the models lie in memory.
    std::ranges::sort(m_Runs, {},
                      [&](const Run& run) { return std::tuple(run.translucent, run.count, m_Order[run.first]); });

    // Batches are spans into m_Runs, so the runs must be in their final order before this and stay
    // untouched afterwards.
    m_Batches.clear();
    for (auto first = m_Runs.begin(); first != m_Runs.end();) {
        const auto end = std::find_if(first, m_Runs.end(), [&](const Run& run) {
            return run.translucent != first->translucent || run.count != first->count;
        });
        m_Batches.emplace_back(first, end);
        first = end;
    }
}

} // namespace plink
