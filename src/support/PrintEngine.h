// The host's print engine, bound on first use. When it cannot be bound, each function throws as
// Util::BasicProxyWithDeferredFactory does.
#pragma once

#include "platform/host/Printing.h"

void RpeGetFormPageInfo(HINSTANCE module, int16_t form, FormPageInfo* info);
bool RpeGetFormSetting(HINSTANCE module, int16_t form, int32_t setting, FormSetting* value);
bool RpeIsFirstReceiptCopySelected(HINSTANCE module);
bool RpeIsSecondReceiptCopySelected(HINSTANCE module);
bool RpeInitPdfDriver(int32_t reserved, int32_t flags);
void RpeReleasePdfDriver();
void RpeSetPdfFilePath(const char* path);
bool RpeGetPdfJobStatus();
