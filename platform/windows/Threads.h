// Starting a thread.
#pragma once

#include <cstdint>

inline constexpr uintptr_t kThreadNotStarted = static_cast<uintptr_t>(-1);

// The thread is detached: its handle closes by itself when it ends.
uintptr_t _beginthread(void (*start)(void*), unsigned stackSize, void* argument);
