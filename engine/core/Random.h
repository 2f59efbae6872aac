#pragma once
#include <cstdint>
#include <random>

namespace engine {

/// Seeded random numbers; one instance per world so runs repeat.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _engine(seed), _seed(seed) {}
    void Seed(uint64_t seed) {
        _seed = seed;
        _engine.seed(seed);
    }
    uint64_t GetSeed() const { return _seed; }
    /// Whole number in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
    }
    /// Real number in [min, max]; returns min when min >= max.
    float Range(float min, float max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<float>(min, max)(_engine);
    }
    /// Real number in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 _engine;
    uint64_t _seed;
};

} // namespace engine
