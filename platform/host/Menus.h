// HostWidgets: menus, the constrictions that enable their items, the navigation bars and the toolbar.
#pragma once

#include <cstdint>

#include "platform/shared/TString.h"
#include "platform/windows/Types.h"

// Keeps named conditions. A menu item whose expression, "Name" or "not Name", is false is unavailable.
class AConstrictorManager {
public:
    // The host shows `whileSet` or `whileClear` to explain an unavailable item. An id is never 0.
    virtual void RegisterConstriction(const char* name, const Util::TString& whileSet,
                                      const Util::TString& whileClear, uint32_t& id) = 0;
    virtual void SetConstrictionState(const char* name, uint32_t id, bool state) = 0;
    virtual bool GetConstrictionState(const char* name) = 0;

    // Has the menus follow the states.
    void BuiltInConstrictionsChanged();

protected:
    ~AConstrictorManager() = default;
};

AConstrictorManager* GetZQConstrictorManager();

// A section or an item of the menus.
using MenuHandle = uint32_t;
inline constexpr MenuHandle kNoMenuItem = 0;
inline constexpr int32_t kBuiltInConstrictions = 1;

// Each gives kNoMenuItem when nothing is found.
MenuHandle FindSection(const char* name);
MenuHandle FindSectionByCommand(const char* commandText);
MenuHandle FindSectionByWellKnownID(int32_t id);
// Does nothing unless the section holds the item.
void RemoveMenuItem(MenuHandle section, MenuHandle item);
void SetConstrictor(MenuHandle item, const char* expression, int32_t domain);

// The row of command buttons of a window.
class CZQNavBar {
public:
    // Null for a null window.
    static CZQNavBar* GetNavBarFromHWND(HWND window);
    static CZQNavBar& GetMainFrameNavBar();

    virtual void ShowButton(const char* commandUri) = 0;
    virtual void HideButton(const char* commandUri) = 0;
    virtual void ShowMerchantServiceReportsIfActive() = 0;
    virtual void ShowPaymentsList() = 0;

protected:
    ~CZQNavBar() = default;
};

// Rebuilds the toolbar.
void ZQToolbarNew(int32_t updateTag);
