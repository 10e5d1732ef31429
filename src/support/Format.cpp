#include "src/support/Format.h"

Util::TString Format(const char* format, ...) {
    Util::TString text;
    va_list arguments;
    va_start(arguments, format);
    text.TStringFormatV(format, arguments);
    va_end(arguments);
    return text;
}
