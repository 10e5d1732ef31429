#include "src/module/Module.h"

#include "src/module/CommandDefinitions.h"
#include "src/module/FormDefinitions.h"
#include "src/module/PrintLayouts.h"
#include "src/module/Strings.h"

namespace {
uint32_t s_attachCount = 0;
HINSTANCE s_instance = nullptr;
}  // namespace

BOOL DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (++s_attachCount == 1) s_instance = instance;
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH) {
        --s_attachCount;
    }
    return TRUE;
}

const ModuleResources* GetModuleResources() {
    static const ModuleResources resources{
        .strings = StringTables(),
        .commands = CommandDefinitions(),
        .forms = FormDefinitions(),
        .printLayouts = PrintLayouts(),
    };
    return &resources;
}

HINSTANCE GetPEXInstance() {
    return s_instance;
}
