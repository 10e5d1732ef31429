#include "platform/windows/Windowing.h"

#include <string_view>
#include <utility>

#include "standin/Faults.h"
#include "standin/host/Forms.h"

using standin::Fails;

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (!window || Fails("GetWindowRect")) return FALSE;
    *rect = window->rect;
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
    if (!window || Fails("SetWindowPos")) return FALSE;
    if (flags & SWP_NOSIZE) {
        width = window->rect.right - window->rect.left;
        height = window->rect.bottom - window->rect.top;
    }
    window->rect = {x, y, x + width, y + height};
    return TRUE;
}

intptr_t SetWindowLongPtrA(HWND window, int index, intptr_t value) {
    if (!window || index != GWLP_WNDPROC) return 0;
    return reinterpret_cast<intptr_t>(std::exchange(window->procedure, reinterpret_cast<WNDPROC>(value)));
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return procedure ? procedure(window, message, wParam, lParam) : 1;
}

HDC GetDC(HWND window) {
    return reinterpret_cast<HDC>(window);
}

int ReleaseDC(HWND, HDC) {
    return 1;
}

// A proportional font of three widths.
BOOL GetTextExtentPoint32A(HDC, const char* text, int length, SIZE* size) {
    if (Fails("GetTextExtentPoint32A")) return FALSE;
    *size = {0, 13};
    for (const char character : std::string_view(text, length)) {
        const bool capital = character >= 'A' && character <= 'Z';
        size->cx += capital ? 9 : character == ' ' ? 3 : 6;
    }
    return TRUE;
}
