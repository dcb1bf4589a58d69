/*
 * Hands out a callable whose copies share one generator, seeded on the first draw and locked for
 * each number drawn.
 */
#include "offline/uniform_random.h"

#include <mutex>
#include <random>

namespace corvane::offline {

UniformRandom systemRandom()
{
    return [](std::uint32_t bound) -> std::uint32_t {
        static std::mutex mutex;
        static std::mt19937 generator { std::random_device {}() };
        // For 0, bound - 1 would wrap to the largest 32-bit value.
        if (bound == 0)
            return 0;
        const std::lock_guard lock(mutex);
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(generator);
    };
}

} // namespace corvane::offline
