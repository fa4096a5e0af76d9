// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>

// Counts every heap allocation of the process (operator new is replaced in
// AllocationCounter.cpp).
namespace AllocationCounter {
std::size_t count();
}
