// Windows on the screen: their place, their procedure, text measurement and the plain message box.
#pragma once

#include "platform/windows/Types.h"

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

inline constexpr UINT SWP_NOSIZE = 0x1;
inline constexpr UINT SWP_NOZORDER = 0x4;
inline constexpr UINT SWP_NOACTIVATE = 0x10;

BOOL GetWindowRect(HWND window, RECT* rect);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline constexpr int GWLP_WNDPROC = -4;
inline constexpr UINT WM_SYSCOMMAND = 0x112;
inline constexpr WPARAM SC_MOVE = 0xF010;

// Returns the value that was replaced.
intptr_t SetWindowLongPtrA(HWND window, int index, intptr_t value);
LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

using HDC = struct HDC__*;

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC context);
BOOL GetTextExtentPoint32A(HDC context, const char* text, int length, SIZE* size);

inline constexpr UINT MB_OK = 0;
inline constexpr int IDOK = 1;

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
