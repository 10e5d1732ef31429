#pragma once

#include "platform/shared/TString.h"

// printf-style formatting into a new string; empty when the host cannot format.
Util::TString Format(const char* format, ...) ZQ_PRINTF(1, 2);
