// The modal windows that show a processed card transaction. An object serves one showing and owns
// nothing that it points at. It answers the button that closed it: on ReceiptObject::kVoid, voiding
// is up to the caller.
#pragma once

#include "platform/host/Forms.h"
#include "src/module/FormDefinitions.h"
#include "src/module/Strings.h"

class CARCreditCardPmtData;
class COnlinePaymentParentFormUI;
class CTransaction;
class CTransactionForm;

class CCreditCardTransactionReceiptForm {
public:
    CCreditCardTransactionReceiptForm(CTransaction* transaction, COnlinePaymentParentFormUI* hook)
        : m_transaction(transaction), m_hook(hook) {}
    virtual ~CCreditCardTransactionReceiptForm() = default;

    // `form` may be null. The overlay's look is used only while the host shows its card-entry overlay.
    // A transaction without a card record has no receipt: nothing is shown and the answer is 0.
    virtual int16_t Show(CTransactionForm* form, HWND parent, bool useOverlayForm);
    virtual bool LoadFields(FormWinTag* window);
    virtual bool GetHelpTopic(Util::TString& topic) const;
    virtual intptr_t OnButtonClick(int16_t objectId);
    virtual CTransaction* GetTransaction() const { return m_transaction; }

protected:
    const CARCreditCardPmtData& Record() const;
    void SetHeading(TextId title, TextId heading) const;
    void SetText(int16_t objectId, const Util::TString& text) const;
    void SetBold(int16_t objectId) const;
    void SetBoldText(int16_t objectId, TextId text) const;
    void HideFraudDetectionResults() const;

    FormWinTag* m_window = nullptr;
    CTransaction* m_transaction;
    COnlinePaymentParentFormUI* m_hook;

private:
    void LoadEmvFields() const;
    void LoadTransactionType() const;
    void LoadCardFields() const;
    void ClearOverlayEffect() const;

    CTransactionForm* m_form = nullptr;
};

// A charge, an authorisation or a capture.
class CCreditCardPaymentReceiptForm final : public CCreditCardTransactionReceiptForm {
public:
    using CCreditCardTransactionReceiptForm::CCreditCardTransactionReceiptForm;

    bool LoadFields(FormWinTag* window) override;
    bool GetHelpTopic(Util::TString& topic) const override;
    intptr_t OnButtonClick(int16_t objectId) override;
    // Uploads the receipt as a PDF first; the window appears whatever comes of that.
    int16_t SaveReceiptAndShow(CTransactionForm* form, HWND parent);

private:
    void LoadAVSResultExplanation() const;
    void LoadCardSecurityCodeResultExplanation() const;
};

// A credit memo or a refund. Every showing uploads the receipt.
class CCreditCardCreditReceiptForm final : public CCreditCardTransactionReceiptForm {
public:
    using CCreditCardTransactionReceiptForm::CCreditCardTransactionReceiptForm;

    void SetHideVoid(bool hide) { m_hideVoid = hide; }

    bool LoadFields(FormWinTag* window) override;
    bool GetHelpTopic(Util::TString& topic) const override;
    intptr_t OnButtonClick(int16_t objectId) override;

private:
    bool m_hideVoid = false;
};

class CCreditCardVoidReceiptForm final : public CCreditCardTransactionReceiptForm {
public:
    using CCreditCardTransactionReceiptForm::CCreditCardTransactionReceiptForm;

    bool LoadFields(FormWinTag* window) override;
    bool GetHelpTopic(Util::TString& topic) const override;
    intptr_t OnButtonClick(int16_t objectId) override;
};
