#pragma once

#include <malloc.h>

// Left alone, the allocator keeps a small case's blocks but gives a large one's back to the system, so that
// only the large case would pay for fresh pages on every run.
inline const bool kHeapIsKeptWarm = mallopt(M_MMAP_MAX, 0) != 0 && mallopt(M_TRIM_THRESHOLD, -1) != 0;
