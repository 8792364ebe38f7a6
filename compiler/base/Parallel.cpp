/*
 * Spreads the calls over threads with OpenMP and carries one exception out of the loop, since none
 * may leave a parallel region by itself.
 */
#include "Parallel.h"

#include <atomic>
#include <exception>

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<bool> failed = false;
    std::exception_ptr failure;

#pragma omp parallel for schedule(dynamic) if (count > 1)
    for (std::size_t index = 0; index < count; ++index) {
        try {
            if (!failed)
                work(index);
        } catch (...) {
            // Just one thread gets false here, so `failure` is written once.
            if (!failed.exchange(true))
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}
