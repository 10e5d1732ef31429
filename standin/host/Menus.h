// The host's menus with their constrictions, the navigation bars and the toolbar.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Menus.h"

namespace standin {

class NavBar final : public CZQNavBar {
public:
    void ShowButton(const char* commandUri) override { buttons[commandUri] = true; }
    void HideButton(const char* commandUri) override { buttons[commandUri] = false; }
    void ShowMerchantServiceReportsIfActive() override { ++reportRefreshes; }
    void ShowPaymentsList() override { ++paymentsListRefreshes; }

    std::map<std::string, bool> buttons;  // Whether each is shown; absent until the component says.
    int reportRefreshes = 0;
    int paymentsListRefreshes = 0;
};

class Menus final : public AConstrictorManager {
public:
    struct Constriction {
        uint32_t id = 0;
        std::string whileSet;
        std::string whileClear;
        bool state = false;
    };

    // An item is named by its command text, by its well-known id in decimal, or, for a section, by its name.
    struct Item {
        std::string name;
        std::string section;
        std::string expression;
        bool removed = false;
        bool available = true;  // As of the last time that the menus were told to follow the states.
    };

    Menus();

    bool IsAvailable(std::string_view name) const;
    // Null when there is no such item, or no longer.
    const Item* FindItem(std::string_view name) const;
    // Whether "Name" or "not Name" is true; the empty expression is.
    bool Holds(std::string_view expression) const;

    void RegisterConstriction(const char* name, const Util::TString& whileSet,
                              const Util::TString& whileClear, uint32_t& id) override;
    void SetConstrictionState(const char* name, uint32_t id, bool state) override;
    bool GetConstrictionState(const char* name) override { return Holds(name); }

    std::vector<Item> items;  // The handle of an item is its position plus one.
    std::map<std::string, Constriction, std::less<>> constrictions;
    uint32_t registrations = 0;
    std::map<HWND, NavBar> navBars;
    NavBar mainNavBar;
    int toolbarRebuilds = 0;
};

}  // namespace standin
