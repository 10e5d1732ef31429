// The resources of a module, and the host's functions that read its string tables.
#pragma once

#include <span>

#include "platform/host/FormResources.h"
#include "platform/host/PrintResources.h"
#include "platform/host/Status.h"
#include "platform/shared/TString.h"
#include "platform/windows/Types.h"

// One text of a string table (resource type 319).
struct StringResource {
    int16_t table;
    int16_t id;
    const char* text;
};

// The definition of a command (resource type 353). Its name is what follows "zqw:", in either case.
struct CommandResource {
    const char* uri;
    const char* visibleName;
    const char* tooltip;
    const char* menuText;
    const char* help;
};

// What a module carries. The loader gets it from the module's export GetModuleResources.
struct ModuleResources {
    std::span<const StringResource> strings;
    std::span<const CommandResource> commands;
    std::span<const FormResource> forms;
    std::span<const PrintLayoutResource> printLayouts;
};

// HostShell: the host's own main module.
HINSTANCE GetZQWinInstance();

// Copies a text, cut to the buffer; an unknown one reads as empty. Returns the buffer.
char* GetIndStringC(std::span<char> buffer, HINSTANCE module, int16_t table, int16_t id);

namespace Util {

class ResourceManager {
public:
    virtual Status LoadString(HINSTANCE module, int16_t table, int16_t id, TString& text) = 0;

protected:
    ~ResourceManager() = default;
};

ResourceManager& GetResourceManager();

}  // namespace Util
