// HostRuntime: the end of a process that has run out of memory.
#pragma once

[[noreturn]] void MemFailAbort();
