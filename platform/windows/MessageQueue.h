// Posting to a window of the user-interface thread.
#pragma once

#include "platform/windows/Types.h"

// May be called from any thread. With a null window it succeeds, but no window gets the message.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
