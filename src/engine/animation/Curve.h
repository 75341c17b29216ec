#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <vector>

namespace plink {

// Like Lerp, but lets an easing overshoot.
template <class T>
T Blend(const T& from, const T& to, float share) {
    return from * (1.0f - share) + to * share;
}
inline Color Blend(const Color& from, const Color& to, float share) {
    return Lerp(from, to, share);
}

// A float, vector or colour over time, given by keys in rising order of time. A key's easing shapes the way that leads
// to it. Outside the keys the nearest one holds.
//
//     const Curve pop{{0.0f, 0.0f}, {0.2f, 1.0f, Ease::OutBack}};
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0.0f;
        T value{};
        Ease ease = Ease::Smooth;
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : m_Keys(keys) {}

    void Append(const Key& key) { m_Keys.push_back(key); }
    bool IsEmpty() const { return m_Keys.empty(); }
    float EndTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

    T Evaluate(float time) const {
        const Key* previous = nullptr;
        for (const Key& key : m_Keys) {
            if (time < key.time) {
                if (!previous)
                    return key.value;
                const float share = Eased(key.ease, (time - previous->time) / (key.time - previous->time));
                return Blend(previous->value, key.value, share);
            }
            previous = &key;
        }
        return previous ? previous->value : T{};
    }

private:
    std::vector<Key> m_Keys;
};

using Curve = Keyframes<float>;

} // namespace plink
