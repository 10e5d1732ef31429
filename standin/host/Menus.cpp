#include "standin/host/Menus.h"

#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/World.h"

namespace standin {
namespace {

struct Section {
    const char* name;
    std::vector<const char*> items;
};

std::vector<Section> PaymentMenus() {
    return {
        {"AddPaymentProcessing",
         {"zqw:link_pex_account", "zqw:learn_about_processing_credit_cards?src=zq_learn_mu",
          "zqw:learn_about_terminal_download", "zqw:learn_about_processing_within_zq", "1521", "2033", "2653",
          "2661"}},
        {"Credit Card Processing Activities",
         {"zqw:process_credit_card_pmts", "zqw:authorize_credit_card_pmts", "zqw:record_deposits_and_fees",
          "zqw:download_service_fees", "zqw:manage_vrendle?rebillaccesscode=custccprocessing",
          "zqw:download_virtual_terminal_pmts", "zqw:download_mobile_pmts", "zqw:download_vrendle_pmts",
          "zqw:terminal_download_pmts", "zqw:PABPActivation", "75", "77", "1439", "2019", "2559"}},
        {"Check Processing Activities",
         {"zqw:start_checkscanning", "zqw:process_key_entered_check_pmt", "310", "2655"}},
        {"Reports/MerchantServiceReports", {"1503"}},
    };
}

MenuHandle HandleOf(std::string_view name) {
    const Menus& menus = The<Menus>();
    const Menus::Item* item = Fails("FindSection") ? nullptr : menus.FindItem(name);
    return item ? static_cast<MenuHandle>(item - menus.items.data()) + 1 : kNoMenuItem;
}

Menus::Item& ItemOf(MenuHandle handle) {
    return The<Menus>().items.at(handle - 1);
}

void Note(std::string call) {
    The<Journal>().Add({Journal::kMenu, std::move(call)});
}

}  // namespace

Menus::Menus() {
    for (const Section& section : PaymentMenus()) {
        items.push_back({.name = section.name});
        for (const char* name : section.items)
            items.push_back({.name = name, .section = section.name});
    }
}

const Menus::Item* Menus::FindItem(std::string_view name) const {
    for (const Item& item : items)
        if (item.name == name && !item.removed) return &item;
    return nullptr;
}

bool Menus::IsAvailable(std::string_view name) const {
    const Item* item = FindItem(name);
    return item && item->available;
}

bool Menus::Holds(std::string_view expression) const {
    constexpr std::string_view kNot = "not ";
    if (expression.empty()) return true;
    if (expression.starts_with(kNot)) return !Holds(expression.substr(kNot.size()));
    const auto found = constrictions.find(expression);
    return found != constrictions.end() && found->second.state;
}

void Menus::RegisterConstriction(const char* name, const Util::TString& whileSet,
                                 const Util::TString& whileClear, uint32_t& id) {
    Note(std::string("register ") + name);
    id = ++registrations;
    constrictions[name] = {.id = id, .whileSet = whileSet.str(), .whileClear = whileClear.str()};
}

void Menus::SetConstrictionState(const char* name, uint32_t id, bool state) {
    Note(std::string("set ") + name + (state ? " 1" : " 0"));
    const auto found = constrictions.find(name);
    if (found != constrictions.end() && found->second.id == id) found->second.state = state;
}

}  // namespace standin

using standin::HandleOf;
using standin::ItemOf;
using standin::Menus;
using standin::Note;
using standin::The;

AConstrictorManager* GetZQConstrictorManager() {
    return &The<Menus>();
}

void AConstrictorManager::BuiltInConstrictionsChanged() {
    Note("follow the states");
    Menus& menus = The<Menus>();
    for (Menus::Item& item : menus.items)
        item.available = menus.Holds(item.expression);
}

MenuHandle FindSection(const char* name) {
    return HandleOf(name);
}

MenuHandle FindSectionByCommand(const char* commandText) {
    return HandleOf(commandText);
}

MenuHandle FindSectionByWellKnownID(int32_t id) {
    return HandleOf(std::to_string(id));
}

void RemoveMenuItem(MenuHandle section, MenuHandle item) {
    if (item != kNoMenuItem) Note("remove " + ItemOf(item).name);
    if (section != kNoMenuItem && item != kNoMenuItem && ItemOf(item).section == ItemOf(section).name)
        ItemOf(item).removed = true;
}

void SetConstrictor(MenuHandle item, const char* expression, int32_t /*domain*/) {
    Note("attach " + ItemOf(item).name + " " + expression);
    ItemOf(item).expression = expression;
}

CZQNavBar* CZQNavBar::GetNavBarFromHWND(HWND window) {
    return window ? &The<Menus>().navBars[window] : nullptr;
}

CZQNavBar& CZQNavBar::GetMainFrameNavBar() {
    return The<Menus>().mainNavBar;
}

void ZQToolbarNew(int32_t /*updateTag*/) {
    ++The<Menus>().toolbarRebuilds;
}
