// A print layout (resource type 320): a column of fields, printed from the top down.
#pragma once

#include <cstdint>
#include <span>

enum class PrintAlign { kLeft, kCenter, kRight };

// Lengths are in points. A text wraps at the column's edge and at line feeds; a field that is empty
// or was not given takes no room, nor does its caption.
struct PrintFieldResource {
    int16_t id;
    int16_t caption = 0;  // In the printer's string table; printed at the left. 0 for none.
    PrintAlign align = PrintAlign::kRight;
    int16_t spaceAbove = 0;
    int16_t fontSize = 10;
    bool bold = false;
    bool sharesLine = false;  // The next field is printed beside this one.
};

struct PrintLayoutResource {
    int16_t id;
    int16_t width;
    std::span<const PrintFieldResource> fields;
};
