// The definition and layout of a dialog (resource types 312 and 313).
#pragma once

#include <cstdint>
#include <span>

enum class FormObjKind { kText, kButton, kCheckBox, kOption, kLink, kPicture, kProgressBar, kGroup };

// In the host's form units.
struct FormRect {
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;

    friend bool operator==(const FormRect&, const FormRect&) = default;
};

struct FormObjectResource {
    int16_t id;
    FormObjKind kind;
    const char* text;
    FormRect rect;
    bool hidden = false;
    int16_t graphic = 0;
    const char* helpTopic = "";
};

struct FormResource {
    int16_t id;
    const char* title;
    const char* helpTopic;
    std::span<const FormObjectResource> objects;
};
