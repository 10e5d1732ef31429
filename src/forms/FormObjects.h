// Showing, enabling and moving the objects of a host form, several at a time, and telling its ribbon.
#pragma once

#include <initializer_list>

#include "platform/host/EntryForms.h"
#include "src/module/Strings.h"

// Does nothing for a null window or manager.
class FormObjects {
public:
    using Ids = std::initializer_list<int16_t>;

    explicit FormObjects(FormWinTag* window) : m_window(window), m_manager(FormWinGetMgrHandle(window)) {}
    // A sub-form has no window, and so no titles.
    explicit FormObjects(FormMgrTag* subForm) : m_manager(subForm) {}

    void SetVisible(Ids ids, bool visible) const;
    void Show(Ids ids) const { SetVisible(ids, true); }
    void Hide(Ids ids) const { SetVisible(ids, false); }
    void SetEnabled(Ids ids, bool enabled) const;
    void Enable(Ids ids) const { SetEnabled(ids, true); }
    void Disable(Ids ids) const { SetEnabled(ids, false); }
    void ShowDisabled(Ids ids) const;
    void Refresh(Ids ids) const;
    void SetTitle(int16_t id, TextId title) const;

    FormRect RectOf(int16_t id) const;
    void Move(Ids ids, int dx, int dy) const;

private:
    FormWinTag* m_window = nullptr;
    FormMgrTag* m_manager;
};

// Whether the lines and the tax of a Sales Receipt or Credit Memo can be changed.
void AllowLineItemEditing(CTransactionForm& form, bool allow);

// Each text takes a 0 or a 1.
namespace RibbonText {
inline constexpr const char* kProcessEnabled = "ProcessPaymentState=%d";
inline constexpr const char* kProcessChecked = "IsProcessPaymentChecked=%d";
inline constexpr const char* kCashSaleProcessEnabled = "ProcessPaymentCashSaleState=%d";
inline constexpr const char* kCashSaleProcessChecked = "IsProcessPaymentCashSaleChecked=%d";
inline constexpr const char* kCaptureButtonShown = "ShowEnableDisablePayment=%d";
inline constexpr const char* kCaptureButtonEnables = "SetTextDisablePayment=%d";
}  // namespace RibbonText

// The object whose container window holds the ribbon.
enum class RibbonAnchor : int16_t { kSalesForm = 729, kReceivePayments = 5724 };

// Does nothing for a null form.
void TellRibbon(CTransactionForm* form, RibbonAnchor anchor, const char* format, bool value);

// Does nothing for a window without a navigation bar.
void ShowNavBarButton(FormWinTag* window, const char* commandUri, bool show);
