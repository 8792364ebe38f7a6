#pragma once

#include <cstddef>
#include <functional>

/// Calls `work` with each index below `count`, on all cores and in no order. Work that writes only to the slot of its
/// own index gives the same result on any machine. If calls throw, one of their exceptions is rethrown at the end.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);
