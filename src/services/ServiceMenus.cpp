#include "src/services/ServiceMenus.h"

#include <array>
#include <optional>

#include "platform/host/Edition.h"
#include "platform/host/Menus.h"
#include "platform/host/Notification.h"
#include "platform/host/Preferences.h"
#include "platform/host/Store.h"
#include "src/module/Strings.h"
#include "src/pagedata/DepositsAndFeesCommands.h"
#include "src/payments/CreditCardPayment.h"
#include "src/services/PaymentServicesCDS.h"

namespace {

struct Services {
    bool card;
    bool terminal;
    bool scan;
    bool keyed;
};

// A payment account includes every service but the terminal.
Services SubscribedServices() {
    int16_t hasPaaf = 0;
    int16_t paafStatus = 0;
    PaymentServicesCDS::QueryPaafStatus(hasPaaf, paafStatus);
    return {
        .card = CreditCardPayment::UserHasPEX() || hasPaaf != 0,
        .terminal = CreditCardPayment::UserHasTerminalDownload(),
        .scan = CreditCardPayment::UserHasCheckScanService() || hasPaaf != 0,
        .keyed = CreditCardPayment::UserHasKeyEnterCheckService() || hasPaaf != 0,
    };
}

struct Constriction {
    const char* name;
    bool (*holds)(Services has);
    std::optional<TextId> whileSet;
    std::optional<TextId> whileClear;
};

constexpr Constriction kConstrictions[] = {
    {"PEXActive", [](Services has) { return has.card; }, {}, Text::kNeedsCardService},
    {"ZQOBPEXActive", [](Services has) { return IsOnlinePaymentEnabled() && has.card; }},
    {"ZQOBDeluxeNotActive", [](Services has) { return !IsZQOBDeluxeEnabled() && has.card; }},
    {"TDActive", [](Services has) { return has.terminal; }},
    {"TDNotActive", [](Services has) { return !has.terminal; }},
    {"PCINotBypassed", [](Services) { return !GetPDynPrefs()->GetCompanyWillBypassPABP(); }},
    {"NoMerchantService", [](Services has) { return !has.card && !has.terminal; },
     Text::kNeedsMerchantService},
    {"NoCheckService", [](Services has) { return !has.scan && !has.keyed; }, Text::kNeedsCheckService},
    {"AllKwsServices", [](Services has) { return has.card && has.scan && has.keyed; },
     Text::kNeedsAnUnsubscribedService},
    {"SomeKwsService", [](Services has) { return has.card || has.scan || has.keyed; },
     Text::kNeedsSomeService},
    {"CheckByPhone", [](Services has) { return has.keyed; }, {}, Text::kNeedsCheckByPhone},
    {"MerchantService2", [](Services has) { return has.card || has.terminal; }},
    {"PEXOnlyActive", [](Services has) { return has.card && !has.terminal; }},
};

// The expression under which a menu item is available.
template <class Key>
struct Attachment {
    Key item;
    const char* expression;
};

constexpr Attachment<const char*> kCommandItems[] = {
    {"zqw:manage_vrendle?rebillaccesscode=custccprocessing", "PEXActive"},
    {"zqw:download_virtual_terminal_pmts", "PEXActive"},
    {"zqw:download_mobile_pmts", "PEXActive"},
    {"zqw:download_vrendle_pmts", "PEXActive"},
    {"zqw:terminal_download_pmts", "TDActive"},
    {"zqw:learn_about_processing_within_zq", "TDActive"},
    {"zqw:learn_about_terminal_download", "TDNotActive"},
    {"zqw:PABPActivation", "PCINotBypassed"},
    {"zqw:learn_about_processing_credit_cards?src=zq_learn_mu", "NoMerchantService"},
};

// The numbers are those of the host's menu definitions.
constexpr Attachment<int32_t> kWellKnownItems[] = {
    {2019, "ZQOBPEXActive"},       {1439, "ZQOBDeluxeNotActive"}, {2033, "NoMerchantService"},
    {77, "not NoMerchantService"}, {2653, "NoCheckService"},      {310, "not NoCheckService"},
    {1521, "not AllKwsServices"},  {1503, "SomeKwsService"},      {2655, "CheckByPhone"},
    {2661, "not CheckByPhone"},    {75, "MerchantService2"},
};
constexpr int32_t kDepositsAndFeesItem = 2559;

constexpr const char* kCardSection = "Credit Card Processing Activities";
constexpr const char* kCheckSection = "Check Processing Activities";

std::array<uint32_t, std::size(kConstrictions)> s_constrictionIds;
bool s_menusAreSetUp = false;
bool s_toolbarRebuildPending = false;

bool EditionHas(const char* flag) {
    return CActiveSKU::GetDetails().HasFlag(flag);
}

bool HasShortMenus() {
    return EditionHas("NUN_LessPEXMenus");
}

void Attach(MenuHandle item, const char* expression) {
    if (item != kNoMenuItem) SetConstrictor(item, expression, kBuiltInConstrictions);
}

void Remove(const char* section, const char* command) {
    RemoveMenuItem(FindSection(section), FindSectionByCommand(command));
}

void OfferCardItemIf(bool offered, const char* command) {
    if (offered)
        Attach(FindSectionByCommand(command), "PEXActive");
    else
        Remove(kCardSection, command);
}

void RemoveAccountItemsNotInEdition() {
    if (HasShortMenus() || EditionHas("NUN_SimpleMainMenu"))
        Remove("AddPaymentProcessing", "zqw:link_pex_account");
    if (HasShortMenus()) Remove(kCardSection, "zqw:download_service_fees");
}

void SetUpMenuItems() {
    const bool shortMenus = HasShortMenus();
    OfferCardItemIf(!shortMenus, "zqw:process_credit_card_pmts");
    OfferCardItemIf(EditionHas("NUN_OpenAuthAccess"), "zqw:authorize_credit_card_pmts");
    OfferCardItemIf(!shortMenus, CRecordDepositsAndFeesCommand::kUri);
    if (shortMenus) {
        Remove(kCheckSection, "zqw:start_checkscanning");
        Remove(kCheckSection, "zqw:process_key_entered_check_pmt");
    } else {
        Attach(FindSectionByWellKnownID(kDepositsAndFeesItem), "PEXActive");
    }

    for (const auto& [command, expression] : kCommandItems)
        Attach(FindSectionByCommand(command), expression);
    for (const auto& [id, expression] : kWellKnownItems)
        Attach(FindSectionByWellKnownID(id), expression);
    Attach(FindSection("Reports/MerchantServiceReports"), "SomeKwsService");
}

Util::TString MessageText(const std::optional<TextId>& text) {
    return text ? LoadText(*text) : Util::TString();
}

void UpdateConstriction(AConstrictorManager& manager, const Constriction& constriction, uint32_t& id,
                        bool state) {
    if (id == 0)
        manager.RegisterConstriction(constriction.name, MessageText(constriction.whileSet),
                                     MessageText(constriction.whileClear), id);
    else if (manager.GetConstrictionState(constriction.name) == state)
        return;
    manager.SetConstrictionState(constriction.name, id, state);
}

// Deferred, so that a burst of changes rebuilds the toolbar once.
class DelayedZQToolbarNew final : public SequencedAppMsg {
public:
    static void Request() {
        if (s_toolbarRebuildPending) return;
        new DelayedZQToolbarNew;
        s_toolbarRebuildPending = true;
    }

    void Run() override {
        if (SystemIsOpen()) ZQToolbarNew(0);
        s_toolbarRebuildPending = false;
    }
};

}  // namespace

void UpdateServiceMenus() {
    RemoveAccountItemsNotInEdition();

    AConstrictorManager& manager = *GetZQConstrictorManager();
    const Services services = SubscribedServices();
    for (size_t i = 0; i < s_constrictionIds.size(); ++i)
        UpdateConstriction(manager, kConstrictions[i], s_constrictionIds[i],
                           kConstrictions[i].holds(services));

    if (s_menusAreSetUp) {
        DelayedZQToolbarNew::Request();
    } else {
        SetUpMenuItems();
        // Its own constriction had to be registered first.
        ZQCommands.Add(std::make_unique<CRecordDepositsAndFeesCommand>());
        s_menusAreSetUp = true;
    }
    manager.BuiltInConstrictionsChanged();
}
