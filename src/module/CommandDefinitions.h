// The URIs and menu texts of the commands that are built from a bare name.
#pragma once

#include <span>

#include "platform/host/Resources.h"

std::span<const CommandResource> CommandDefinitions();
