// Number parsing lives in platform/shared, where secure/ can reach it too.
#pragma once

#include "platform/shared/Numbers.h"
