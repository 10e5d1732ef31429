// HostToolkit: the progress indicator of work that keeps the user waiting.
#pragma once

#include "platform/windows/Types.h"

// The last three name the indicator's texts among the module's resources.
void DoWorking(HINSTANCE module, int32_t steps, int16_t table, int16_t title, int16_t text);
// Moves it on.
void Percent(int32_t steps, bool mayCancel);
void EndWorking();
