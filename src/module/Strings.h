// The component's string tables: every text that it shows to a user.
#pragma once

#include <span>

#include "platform/host/Resources.h"

std::span<const StringResource> StringTables();

// Empty for an unknown text.
Util::TString LoadText(int16_t table, int16_t id);
