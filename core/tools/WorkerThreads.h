#pragma once
// How many threads a picture job runs on: the count asked for, or one per core when
// that is 0 (and one when the system cannot tell its cores).

#include <algorithm>
#include <thread>

namespace pigmora {

inline unsigned WorkerThreads(unsigned asked)
{
    return asked != 0 ? asked : std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace pigmora
