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

// The menu that a form is asked to set up for its transaction.
struct SetMenuStateTag {
    int16_t offset = 0;
    bool locked = false;  // The transaction cannot be changed.
};

namespace EditMenuItem {
inline constexpr int16_t kTransaction = 133;
inline constexpr int16_t kNamedTransaction = 208;
inline constexpr int16_t kVoid = 329;
inline constexpr int16_t kAuthorization = 419;
inline constexpr int16_t kEnableCapture = 420;
inline constexpr int16_t kDisableCapture = 421;
}  // namespace EditMenuItem

namespace MenuCommand {
inline constexpr int16_t kEnableCapture = 1517;
inline constexpr int16_t kDisableCapture = 1519;
}  // namespace MenuCommand

enum class MenuPlace { kAfter = 2 };

int16_t MenuGetEditOffset();
// Both do nothing when the Edit menu lacks the item that they go by.
void MenuInsertItem(HINSTANCE module, int16_t item, int16_t neighbour, MenuPlace place);
void MenuReplaceItem(int16_t item, int16_t replacement, const char* text, bool enabled);
void GlueEnableMenuItem(int16_t command);
void GlueDisableMenuItem(int16_t command);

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
