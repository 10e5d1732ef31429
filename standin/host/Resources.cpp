/*
 * Serves the host module's texts from a fixed table, through a loader object and a C-style call
 * that share one lookup. A text is addressed by module, table and id. When there is none, the
 * loader returns an error status and leaves the caller's string alone, while the C-style call
 * writes an empty text. Only the loader can be made to fail by a fault name.
 */
#include "platform/host/Resources.h"

#include <string_view>

#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/windows/Loader.h"

namespace {

// The texts of the host's main module that the component reads.
constexpr StringResource kHostStrings[] = {
    {600, 3, "VOID: "},
    {4300, 2, "Deposit"},
    {4300, 3, "Check"},
    {4300, 4, "Invoice"},
    {4300, 5, "Sales Receipt"},
    {4300, 6, "Credit Memo"},
    {4300, 7, "Payment"},
    {4300, 8, "General Journal"},
    {4300, 13, "Credit Card Refund"},
    {1600, 1014, "The bank account %s was not found."},
    {1600, 1015, "The expense account %s was not found."},
    {4900, 9, "No Bank Account"},
    {4900, 216, "Deposits need a bank account. Would you like to create one now?"},
    {14431, 1, "Company.Origin"},
    {14431, 2, "New"},
};

constexpr CommandResource kHostCommands[] = {
    {"AddRebillEligibilityNotifyTask", "Add Recurring-Billing Eligibility Task", "", "", ""},
};

// Gives null for a null module, a module without resources or an unknown pair, so each caller
// picks its own fallback. Both numbers must match: table 4300 with id 3 gives "Check".
const char* FindText(HINSTANCE module, int16_t table, int16_t id) {
    if (!module || !module->resources) return nullptr;
    for (const StringResource& string : module->resources->strings)
        if (string.table == table && string.id == id) return string.text;
    return nullptr;
}

class StringLoader final : public Util::ResourceManager {
public:
    Util::Status LoadString(HINSTANCE module, int16_t table, int16_t id, Util::TString& text) override {
        const char* found = FindText(module, table, id);
        if (standin::Fails("Util::ResourceManager::LoadString") || !found) return {-1, "Resource not found"};
        text = found;
        return {};
    }
};

}  // namespace

// The statics are built on the first call and stay until the program ends, so the handle can be
// kept and compared.
HINSTANCE GetZQWinInstance() {
    static const ModuleResources resources{.strings = kHostStrings, .commands = kHostCommands};
    static HINSTANCE__ host{"Zanquill.exe", &resources};
    return &host;
}

char* GetIndStringC(std::span<char> buffer, HINSTANCE module, int16_t table, int16_t id) {
    const char* found = FindText(module, table, id);
    return standin::CopyCut(found ? found : "", buffer);
}

Util::ResourceManager& Util::GetResourceManager() {
    static StringLoader loader;
    return loader;
}
