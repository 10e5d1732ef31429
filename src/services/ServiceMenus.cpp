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
#include "src/support/ProcessState.h"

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

constexpr const char* kCardSection = "Credit Card Processing Activities";
constexpr const char* kCheckSection = "Check Processing Activities";
constexpr int32_t kDepositsAndFeesItem = 2559;

ProcessState<bool> s_toolbarRebuildPending;

bool EditionHas(const char* flag) {
    return CActiveSKU::GetDetails().HasFlag(flag);
}

bool HasShortMenus() {
    return EditionHas("NUN_LessPEXMenus");
}

void Attach(MenuHandle item, const char* expression) {
    if (item != kNoMenuItem) SetConstrictor(item, expression, kBuiltInConstrictions);
}

void AttachToCommand(const char* command, const char* expression) {
    Attach(FindSectionByCommand(command), expression);
}

// The numbers are those of the host's menu definitions.
void AttachToWellKnown(int32_t id, const char* expression) {
    Attach(FindSectionByWellKnownID(id), expression);
}

void Remove(const char* section, const char* command) {
    RemoveMenuItem(FindSection(section), FindSectionByCommand(command));
}

void OfferCardItemIf(bool offered, const char* command) {
    if (offered)
        AttachToCommand(command, "PEXActive");
    else
        Remove(kCardSection, command);
}

void RemoveAccountItemsNotInEdition() {
    if (HasShortMenus() || EditionHas("NUN_SimpleMainMenu"))
        Remove("AddPaymentProcessing", "zqw:link_pex_account");
    if (HasShortMenus()) Remove(kCardSection, "zqw:download_service_fees");
}

void SetUpCardItems() {
    const bool shortMenus = HasShortMenus();
    OfferCardItemIf(!shortMenus, "zqw:process_credit_card_pmts");
    OfferCardItemIf(EditionHas("NUN_OpenAuthAccess"), "zqw:authorize_credit_card_pmts");
    OfferCardItemIf(!shortMenus, CRecordDepositsAndFeesCommand::kUri);
    if (!shortMenus) AttachToWellKnown(kDepositsAndFeesItem, "PEXActive");
    for (const char* command :
         {"zqw:manage_vrendle?rebillaccesscode=custccprocessing", "zqw:download_virtual_terminal_pmts",
          "zqw:download_mobile_pmts", "zqw:download_vrendle_pmts"})
        AttachToCommand(command, "PEXActive");
}

void SetUpOffersOfTheMerchantService() {
    AttachToCommand("zqw:learn_about_processing_credit_cards?src=zq_learn_mu", "NoMerchantService");
    AttachToWellKnown(2033, "NoMerchantService");
    AttachToWellKnown(77, "not NoMerchantService");
    // Its result does not matter: without the command its menu item does nothing.
    ZQCommands.Add(std::make_unique<CRecordDepositsAndFeesCommand>());
}

void RemoveCheckItemsNotInEdition() {
    if (!HasShortMenus()) return;
    Remove(kCheckSection, "zqw:start_checkscanning");
    Remove(kCheckSection, "zqw:process_key_entered_check_pmt");
}

// Deferred, so that a burst of changes rebuilds the toolbar once.
class DelayedZQToolbarNew final : public SequencedAppMsg {
public:
    static void Request() {
        if (*s_toolbarRebuildPending) return;
        new DelayedZQToolbarNew;
        *s_toolbarRebuildPending = true;
    }

    void Run() override {
        if (SystemIsOpen()) ZQToolbarNew(0);
        *s_toolbarRebuildPending = false;
    }
};

struct Constriction {
    const char* name;
    bool (*holds)(Services has);
    std::optional<TextId> whileSet;
    std::optional<TextId> whileClear;
    // The first run's menu work: some before the registration, the rest once the state is set.
    void (*beforeRegistering)() = nullptr;
    void (*setUp)() = nullptr;
    // On later runs the others are set only when their state differs from the host's.
    bool setEveryTime = false;
    // A later run has the toolbar rebuilt once this one is set.
    bool thenRebuildToolbar = false;
};

// In the order of processing.
constexpr Constriction kConstrictions[] = {
    {.name = "PEXActive",
     .holds = [](Services has) { return has.card; },
     .whileClear = Text::kNeedsCardService,
     .setUp = SetUpCardItems},
    {.name = "ZQOBPEXActive",
     .holds = [](Services has) { return IsOnlinePaymentEnabled() && has.card; },
     .setUp = [] { AttachToWellKnown(2019, "ZQOBPEXActive"); }},
    {.name = "ZQOBDeluxeNotActive",
     .holds = [](Services has) { return !IsZQOBDeluxeEnabled() && has.card; },
     .setUp = [] { AttachToWellKnown(1439, "ZQOBDeluxeNotActive"); }},
    {.name = "TDActive",
     .holds = [](Services has) { return has.terminal; },
     .setUp =
         [] {
             AttachToCommand("zqw:terminal_download_pmts", "TDActive");
             AttachToCommand("zqw:learn_about_processing_within_zq", "TDActive");
         }},
    {.name = "TDNotActive",
     .holds = [](Services has) { return !has.terminal; },
     .setUp = [] { AttachToCommand("zqw:learn_about_terminal_download", "TDNotActive"); }},
    {.name = "PCINotBypassed",
     .holds = [](Services) { return !GetPDynPrefs()->GetCompanyWillBypassPABP(); },
     .setUp = [] { AttachToCommand("zqw:PABPActivation", "PCINotBypassed"); }},
    {.name = "NoMerchantService",
     .holds = [](Services has) { return !has.card && !has.terminal; },
     .whileSet = Text::kNeedsMerchantService,
     .setUp = SetUpOffersOfTheMerchantService},
    {.name = "NoCheckService",
     .holds = [](Services has) { return !has.scan && !has.keyed; },
     .whileSet = Text::kNeedsCheckService,
     .beforeRegistering = RemoveCheckItemsNotInEdition,
     .setUp =
         [] {
             AttachToWellKnown(2653, "NoCheckService");
             AttachToWellKnown(310, "not NoCheckService");
         }},
    {.name = "AllKwsServices",
     .holds = [](Services has) { return has.card && has.scan && has.keyed; },
     .whileSet = Text::kNeedsAnUnsubscribedService,
     .setUp = [] { AttachToWellKnown(1521, "not AllKwsServices"); },
     .setEveryTime = true},
    {.name = "SomeKwsService",
     .holds = [](Services has) { return has.card || has.scan || has.keyed; },
     .whileSet = Text::kNeedsSomeService,
     .setUp =
         [] {
             AttachToWellKnown(1503, "SomeKwsService");
             Attach(FindSection("Reports/MerchantServiceReports"), "SomeKwsService");
         },
     .setEveryTime = true},
    // Setting SomeKwsService counts as a change on every later run, so each one rebuilds the toolbar.
    {.name = "CheckByPhone",
     .holds = [](Services has) { return has.keyed; },
     .whileClear = Text::kNeedsCheckByPhone,
     .setUp =
         [] {
             AttachToWellKnown(2655, "CheckByPhone");
             AttachToWellKnown(2661, "not CheckByPhone");
         },
     .thenRebuildToolbar = true},
    {.name = "MerchantService2",
     .holds = [](Services has) { return has.card || has.terminal; },
     .setUp = [] { AttachToWellKnown(75, "MerchantService2"); }},
    {.name = "PEXOnlyActive", .holds = [](Services has) { return has.card && !has.terminal; }},
};

// Ids given by the host; 0 until registered, once per process.
ProcessState<std::array<uint32_t, std::size(kConstrictions)>> s_constrictionIds;

Util::TString MessageText(const std::optional<TextId>& text) {
    return text ? LoadText(*text) : Util::TString();
}

void SetUpConstriction(AConstrictorManager& manager, const Constriction& constriction, uint32_t& id,
                       bool state) {
    if (constriction.beforeRegistering) constriction.beforeRegistering();
    manager.RegisterConstriction(constriction.name, MessageText(constriction.whileSet),
                                 MessageText(constriction.whileClear), id);
    manager.SetConstrictionState(constriction.name, id, state);
    if (constriction.setUp) constriction.setUp();
}

void UpdateConstriction(AConstrictorManager& manager, const Constriction& constriction, uint32_t id,
                        bool state) {
    if (constriction.setEveryTime || manager.GetConstrictionState(constriction.name) != state)
        manager.SetConstrictionState(constriction.name, id, state);
    if (constriction.thenRebuildToolbar) DelayedZQToolbarNew::Request();
}

}  // namespace

void UpdateServiceMenus() {
    RemoveAccountItemsNotInEdition();

    AConstrictorManager& manager = *GetZQConstrictorManager();
    const Services services = SubscribedServices();
    for (size_t i = 0; i < std::size(kConstrictions); ++i) {
        const bool state = kConstrictions[i].holds(services);
        uint32_t& id = (*s_constrictionIds)[i];
        if (id == 0)
            SetUpConstriction(manager, kConstrictions[i], id, state);
        else
            UpdateConstriction(manager, kConstrictions[i], id, state);
    }
    manager.BuiltInConstrictionsChanged();
}
