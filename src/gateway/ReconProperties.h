// Single values of the host's reconciliation property store, addressed by table, item and key.
// Neither function throws or logs.
#pragma once

#include "platform/windows/Automation.h"

extern "C" {

// S_FALSE when the table has no such item. `value` changes only when it was read.
ZQ_EXPORT HRESULT GetZqmsReconProperty(const char* table, const char* key, int index, _variant_t& value);

// Adds the item if need be. E_FAIL when the item refuses to be edited.
ZQ_EXPORT HRESULT SetZqmsReconProperty(const char* table, const char* key, int index, _variant_t value);
}
