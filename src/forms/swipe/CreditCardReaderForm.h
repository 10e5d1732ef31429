// The modal dialogs that hold the keyboard during a swipe, so that a card's tracks reach the reader
// and never a field of the form. None owns what it points at. `Create` runs the dialog and answers
// the button that closed it, or 0; `OnBeforeKey` answers whether the key is swallowed.
#pragma once

#include "platform/host/Forms.h"

class CFormCreditCardReader;
class CPEXParentFormUI;
class CTransaction;
class CTransactionForm;

// "Swipe Credit Card". A complete swipe of a card that has not expired goes to the hook.
class ZQ_EXPORT CCreditCardReaderForm {
public:
    static const int kMAX_TIME_BETWEEN_SWIPE_KEYS = 1000;  // Milliseconds.

    // `form` may be null. Without a reader, the hook's is used.
    CCreditCardReaderForm(CTransaction* transaction, CTransactionForm* form, CPEXParentFormUI* hook);
    CCreditCardReaderForm(CTransaction* transaction, CTransactionForm* form, CPEXParentFormUI* hook,
                          CFormCreditCardReader* reader);
    CCreditCardReaderForm(const CCreditCardReaderForm&);
    CCreditCardReaderForm& operator=(const CCreditCardReaderForm&);
    virtual ~CCreditCardReaderForm();

    virtual int16_t Create(HWND parent);
    virtual bool OnBeforeKey(const KeyEvenInfoTag* key, FormWinTag* window);
    virtual intptr_t OnButtonClick(int16_t objectId, FormWinTag* window);
    virtual void OnTimer(FormWinTag* window);
    // Cancels a read that is coming in without closing the dialog; false when there is none to cancel.
    virtual bool HandleCancel(FormWinTag* window);

    // The user left while a swipe was coming in; the rest of it is still on its way.
    virtual bool GetCancelled() const { return m_cancelled; }
    virtual void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    virtual bool GetErrorReadingCard() const { return m_errorReadingCard; }
    virtual void SetErrorReadingCard(bool error) { m_errorReadingCard = error; }

    void OnClosing();
    bool OnGetLinkInfo(int16_t objectId, FormLinkInfo* link);

protected:
    CFormCreditCardReader* m_reader;
    CTransaction* m_transaction;
    CPEXParentFormUI* m_hook;
    CTransactionForm* m_form;

private:
    void ShowProgress(FormWinTag* window);
    void ShowReadingLook(FormWinTag* window);
    void OnSwipeComplete(FormWinTag* window);
    void OnSwipeFailed(FormWinTag* window);
    void CancelRead();
    bool WarnIfCreditCardIsExpired();

    bool m_readingStarted = false;
    bool m_cancelled = false;
    bool m_errorReadingCard = false;
    bool m_timerStarted = false;
    uint32_t m_lastKeyTime = 0;  // Milliseconds since midnight.
};

// Tells a user who swiped into the form itself how it is done, and soaks up the rest of that swipe.
class ZQ_EXPORT CCreditCardReaderErrorForm : public CCreditCardReaderForm {
public:
    enum MessageGuidance {
        kUseToolbarIcon = 0,
        kUseSwipeButton = 1,
        kIssueCardRefund = 2,
        kAlreadyProcessed = 3,
    };

    CCreditCardReaderErrorForm(CTransaction* transaction, CTransactionForm* form, CPEXParentFormUI* hook);
    CCreditCardReaderErrorForm(CTransaction* transaction, CTransactionForm* form, CPEXParentFormUI* hook,
                               CFormCreditCardReader* reader);
    CCreditCardReaderErrorForm(const CCreditCardReaderErrorForm&);
    CCreditCardReaderErrorForm& operator=(const CCreditCardReaderErrorForm&);

    int16_t Create(HWND parent) override;
    bool OnBeforeKey(const KeyEvenInfoTag* key, FormWinTag* window) override;
    intptr_t OnButtonClick(int16_t objectId, FormWinTag* window) override;
    virtual int16_t Create(HWND parent, MessageGuidance guidance);

    void ResetReader();

private:
    bool m_closeWhenComplete = false;
};

// Soaks up the rest of a cancelled swipe.
class CCreditCardReaderCancelForm {
public:
    explicit CCreditCardReaderCancelForm(CFormCreditCardReader* reader) : m_reader(reader) {}
    virtual ~CCreditCardReaderCancelForm() = default;

    virtual int16_t Create(HWND parent);
    virtual bool OnBeforeKey(const KeyEvenInfoTag* key, FormWinTag* window);

    void ResetReader();

private:
    CFormCreditCardReader* m_reader;
};
