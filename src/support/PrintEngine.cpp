#include "src/support/PrintEngine.h"

#include "platform/shared/DeferredProxy.h"
#include "src/support/ProcessState.h"

namespace {

RPE_FunctionsInterface& RPE_Functions() {
    static ProcessState<Util::BasicProxyWithDeferredFactory<RPE_FunctionsInterface>> proxy;
    return proxy->GetImplementation();
}

}  // namespace

void RpeGetFormPageInfo(HINSTANCE module, int16_t form, FormPageInfo* info) {
    RPE_Functions().GetFormPageInfo(module, form, info);
}

bool RpeGetFormSetting(HINSTANCE module, int16_t form, int32_t setting, FormSetting* value) {
    return RPE_Functions().GetFormSetting(module, form, setting, value);
}

bool RpeIsFirstReceiptCopySelected(HINSTANCE module) {
    return RPE_Functions().IsFirstReceiptCopySelected(module);
}

bool RpeIsSecondReceiptCopySelected(HINSTANCE module) {
    return RPE_Functions().IsSecondReceiptCopySelected(module);
}

bool RpeInitPdfDriver(int32_t reserved, int32_t flags) {
    return RPE_Functions().InitPdfDriver(reserved, flags);
}

void RpeReleasePdfDriver() {
    RPE_Functions().ReleasePdfDriver();
}

void RpeSetPdfFilePath(const char* path) {
    RPE_Functions().SetPdfFilePath(path);
}

bool RpeGetPdfJobStatus() {
    return RPE_Functions().GetPdfJobStatus();
}
