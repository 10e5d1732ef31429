// What the loader calls, and the module handle that it leaves behind.
#pragma once

#include "platform/host/Resources.h"
#include "platform/windows/Libraries.h"

extern "C" {

ZQ_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);
ZQ_EXPORT const ModuleResources* GetModuleResources();

// The handle of the first process attach; null before it.
ZQ_EXPORT HINSTANCE GetPEXInstance();
}
