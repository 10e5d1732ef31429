#include "src/forms/FormObjects.h"

#include "platform/host/Ledger.h"
#include "platform/host/Menus.h"

void FormObjects::SetVisible(Ids ids, bool visible) const {
    for (const int16_t id : ids)
        (visible ? FormMgrShowObj : FormMgrHideObj)(m_manager, id);
}

void FormObjects::SetEnabled(Ids ids, bool enabled) const {
    for (const int16_t id : ids)
        (enabled ? FormMgrEnableObj : FormMgrDisableObj)(m_manager, id);
}

void FormObjects::ShowDisabled(Ids ids) const {
    Show(ids);
    Disable(ids);
}

void FormObjects::Refresh(Ids ids) const {
    for (const int16_t id : ids)
        FormMgrRefreshObj(m_manager, id);
}

void FormObjects::SetTitle(int16_t id, TextId title) const {
    FormWinSetObjTitle(m_window, id, LoadText(title).c_str());
}

FormRect FormObjects::RectOf(int16_t id) const {
    return FormObjGetRect(FormMgrGetObj(m_manager, id));
}

void FormObjects::Move(Ids ids, int dx, int dy) const {
    for (const int16_t id : ids) {
        FormRect rect = RectOf(id);
        rect.x = static_cast<int16_t>(rect.x + dx);
        rect.y = static_cast<int16_t>(rect.y + dy);
        FormObjPosition(FormMgrGetObj(m_manager, id), rect);
    }
}

void AllowLineItemEditing(CTransactionForm& form, bool allow) {
    static constexpr int16_t kColumnsThatChangeTheTotal[] = {1, 10, 13, 14, 26};
    constexpr int16_t kTaxFooter = 4;

    TableTag* table = FormWinGetObjRefHandle(form.GetFormWin(), form.GetLineItemTableID());
    if (allow) {
        TableEnableColumns(table, kColumnsThatChangeTheTotal);
        TableEnableFooter(table, kTaxFooter);
    } else {
        TableDisableColumns(table, kColumnsThatChangeTheTotal, true);
        TableDisableFooter(table, kTaxFooter);
    }
}

void TellRibbon(CTransactionForm* form, RibbonAnchor anchor, const char* format, bool value) {
    if (!form) return;
    Util::TString text = format;
    text.TStringReplaceAll("%d", value ? "1" : "0", Util::kMatchCase);
    const HWND container = FormWinGetObjContainerWindow(form->GetFormWin(), static_cast<int16_t>(anchor));
    form->SendMessageToRibbon(container, CTransactionForm::kRibbonStateMessage,
                              form->GetTransaction()->GetTxnType(), text.c_str());
}

void ShowNavBarButton(FormWinTag* window, const char* commandUri, bool show) {
    CZQNavBar* bar = CZQNavBar::GetNavBarFromHWND(FormWinGetWindow(window));
    if (!bar) return;
    if (show)
        bar->ShowButton(commandUri);
    else
        bar->HideButton(commandUri);
}
