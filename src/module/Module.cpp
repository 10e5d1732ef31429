#include "src/module/Module.h"

#include "secure/product/ProductFile.h"
#include "src/module/CommandDefinitions.h"
#include "src/module/FormDefinitions.h"
#include "src/module/PrintLayouts.h"
#include "src/module/Strings.h"
#include "src/support/ProcessState.h"

namespace {

uint32_t s_attachCount = 0;
HINSTANCE s_instance = nullptr;

// As an unload would: the next attach finds the component as a first load does.
void EndProcessState() {
    ProcessStatePiece::EndAll();
    ReleaseProductDefinition();
    s_instance = nullptr;
}

}  // namespace

// A detach with `reserved` set comes at the end of the process, when the host may be gone already: the
// state is left to the end of the process then.
BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (++s_attachCount == 1) s_instance = instance;
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH && s_attachCount > 0 && --s_attachCount == 0 && !reserved) {
        EndProcessState();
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
