// The e-check part of a form hook.
#pragma once

#include "src/forms/OnlinePaymentParentFormUI.h"

class ReceivePayment;

// Owns none of its three pointers.
class ZQ_EXPORT CCheckParentFormUI {
public:
    CCheckParentFormUI(COnlinePaymentParentFormUI* owner, CTransaction* transaction, CTransactionForm* form);
    virtual ~CCheckParentFormUI();

    virtual void OnOnlinePaymentReceipt();
    virtual bool SendRequired();
    virtual bool SendInProgress();
    virtual HRESULT SetIsOnlinePayment(const bool& online);
    virtual bool GetIsOnlinePayment() const;
    virtual void OnIsOnlinePaymentChanged();
    virtual void PresentServiceInfo(FormWinTag* window);

    ReceivePaymentTypes::EPaymentType GetPaymentServiceType() const;
    bool IsScannedCheck() const;

    // Both destroy the payment.
    HRESULT Send(ReceivePayment* payment);
    // Leaves the transaction write-locked, for the form to save.
    HRESULT Void(ReceivePayment* payment);

    // A check is processed once the payment service has given it an id.
    static bool IsProcessedCheck(TargType* target);
    static bool IsProcessedCheck(CTransaction* transaction);
    static bool IsProcessedECheck(TargType* target);
    static bool IsProcessedECheck(CTransaction* transaction);
    static bool IsProcessedScannedCheck(TargType* target);
    static bool IsProcessedScannedCheck(CTransaction* transaction);

    static bool OKToVoidProcessedScannedCheck();

private:
    bool MayVoid();

    COnlinePaymentParentFormUI* m_owner;
    CTransaction* m_pTrans;
    CTransactionForm* m_form;
    bool m_online = false;
    bool m_sendInProgress = false;
};
