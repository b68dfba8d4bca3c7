/*
 * Every draw goes to an installed RandomInRange when one is set. Otherwise it goes to one shared
 * Mersenne Twister, which keeps its default seed until ReseedRandomFromClock is called.
 */
#include "app/platform/Random.h"

#include <chrono>
#include <random>
#include <utility>

namespace pigmora::platform {

namespace {
pigmora::RandomInRange& InstalledSource()
{
    static pigmora::RandomInRange source;
    return source;
}

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}
}  // namespace

int DrawRandom(int lo, int hi)
{
    if (const auto& source = InstalledSource())
        return source(lo, hi);
    // Uniform over lo to hi with both ends included; lo must not exceed hi.
    return std::uniform_int_distribution<int>(lo, hi)(Generator());
}

void ReseedRandomFromClock()
{
    Generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

pigmora::RandomInRange SetRandomSource(RandomInRange source)
{
    return std::exchange(InstalledSource(), std::move(source));
}

}  // namespace pigmora::platform
