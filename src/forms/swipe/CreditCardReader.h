// Reading a magnetic-stripe card from the keys that a keyboard-style reader types.
// All of it belongs to the user-interface thread.
#pragma once

#include <string>

#include "platform/host/Date.h"
#include "platform/shared/TString.h"

class CTransactionForm;
struct FormMgrTag;

// Tells a swipe from typing: a read counts as a swipe once it is as long as the commit count.
class ZQ_EXPORT CCardReader {
public:
    enum ECardReadingState {
        kIdle = 0,  // Also after a read that failed short of the commit count.
        kBeforeCommit = 1,
        kAtCommit = 2,
        kAfterCommit = 3,
        kComplete = 4,
        kError = 5,
    };

    explicit CCardReader(int numCommitChars) : m_numCommitChars(numCommitChars) {}
    virtual ~CCardReader() = default;

    // Takes one of the host's key codes and answers the state after it.
    virtual ECardReadingState HandleCharacter(int16_t keyCode) = 0;
    virtual ECardReadingState GetCardReadingState() { return InternalStateToCardReadingState(); }
    virtual void SetNumCommitChars(int numCommitChars) { m_numCommitChars = numCommitChars; }
    virtual int GetNumCommitChars() const { return m_numCommitChars; }
    virtual bool IsCommitted() const { return m_buffer.size() >= static_cast<size_t>(m_numCommitChars); }
    // A cancelled read runs to its end but leaves the card's fields alone. The next read is not cancelled.
    virtual void SetCancelled(bool cancelled) { m_cancelled = cancelled; }
    virtual bool GetCancelled() const { return m_cancelled; }
    // Drops the read in progress, not the card's fields.
    virtual void Reset();

    uint64_t GetNumCharsRead() const { return m_buffer.size(); }

protected:
    virtual ECardReadingState InternalStateToCardReadingState() = 0;

    std::string m_buffer;  // The low byte of each key, NUL included, from the start sentinel on.

private:
    int m_numCommitChars;
    bool m_cancelled = false;
};

// Follows track 1, track 2 and the closing Enter, and holds the data of the last card, swiped or
// read by its chip. The fields always belong to one card: a completed swipe replaces them all, and
// a read that fails changes none.
class ZQ_EXPORT CCreditCardReader : public CCardReader {
public:
    static const char kTRACK1_START_SENTINEL = '%';
    static const char kTRACK1_END_SENTINEL = '?';
    static const char kTRACK1_FIELD_SEPARATOR = '^';
    static const char kTRACK2_START_SENTINEL = ';';
    static const char kTRACK2_END_SENTINEL = '?';
    static const char kTRACK2_FIELD_SEPARATOR = '=';
    static const char kFORMAT_CODE_CHAR = 'B';
    static const char kENTER_KEY_CHAR = 13;  // Not what ends a swipe: that is KeyEvenInfoTag::kEnter.
    static const char kESCAPE_KEY_CHAR = 27;
    static const int kCOUNTRY_CODE_FIELD_LENGTH = 3;
    static const int kEXPIRATION_DATE_FIELD_LENGTH = 4;
    static const int kMAX_ACCOUNT_NUMBER_LENGTH = 19;
    static const int kMAX_NAME_ON_CARD_LENGTH = 26;
    static const int kMAX_COUNTRY_CODE_LENGTH = 3;
    static const int kMAX_EXPIRATION_DATE_LENGTH = 4;
    static const int kMAX_TRACK1_LENGTH = 79;
    static const int kMAX_TRACK2_LENGTH = 40;

    explicit CCreditCardReader(int numCommitChars) : CCardReader(numCommitChars) {}

    ECardReadingState HandleCharacter(int16_t keyCode) override;
    void Reset() override;
    // Forgets the card: every field below, those of a chip read included.
    virtual void ClearFields();

    // The form whose focus a CFormCreditCardReader watches, in place of its transaction form.
    void SetFormMgr(FormMgrTag* manager) { m_formMgr = manager; }

    Util::TString GetCreditCardNumber() const { return m_card.number; }
    void SetCreditCardNumber(Util::TString number) { m_card.number = number; }
    Util::TString GetNameOnCard() const { return m_card.name; }
    void SetNameOnCard(Util::TString name) { m_card.name = name; }
    // "DOE/JOHN" as "Doe, John". It can be twice as long as the raw name.
    Util::TString GetFormattedNameOnCard() const;
    // The 15th of the month. What the text lacks reads as 0.
    DateType32 GetExpirationDate() const;
    void SetExpirationDate(Util::TString yymm) { m_card.expiry = yymm; }
    // With both sentinels.
    Util::TString GetTrack2Data() const { return m_card.track2; }
    void SetTrack2Data(Util::TString track2) { m_card.track2 = track2; }

    // Only a chip read has these.
    Util::TString GetICCRequestData() const { return m_card.iccRequestData; }
    void SetICCRequestData(Util::TString data) { m_card.iccRequestData = data; }
    Util::TString GetKsn() const { return m_card.ksn; }
    void SetKsn(Util::TString ksn) { m_card.ksn = ksn; }
    Util::TString GetSwipeMode() const { return m_card.swipeMode; }
    void SetSwipeMode(Util::TString mode) { m_card.swipeMode = mode; }

protected:
    // What the next key is expected to be part of, in the order of a swipe.
    enum class State {
        kStart,
        kRejected,
        kFormatCode,
        kAccountNumber1,
        kCountryCode1,
        kNameOnCard,
        kExpirationDate1,
        kAdditionalData1,
        kTrack2Start,
        kAccountNumber2,
        kCountryCode2,
        kExpirationDate2,
        kAdditionalData2,
        kEnterKey,
        kFinished,
    };

    ECardReadingState InternalStateToCardReadingState() override;
    virtual State HandleStartState(int16_t keyCode);

    State m_state = State::kStart;
    FormMgrTag* m_formMgr = nullptr;

private:
    struct Card {
        Util::TString number;
        Util::TString name;
        Util::TString expiry;
        Util::TString track2;
        Util::TString iccRequestData;
        Util::TString ksn;
        Util::TString swipeMode;
    };

    State NextState(int16_t keyCode);
    State HandleTextField(int16_t keyCode, char terminator, State next);
    State HandleDigitField(char character, State next);
    State HandleExpirationDate1State(char character);
    State HandleTrack2StartState(char character);
    State HandleAdditionalData2State(char character);
    State BeginField(State field);

    size_t FieldLength() const { return m_buffer.size() - m_fieldStart; }
    bool IsValidFieldLength() const;
    bool IsFieldComplete() const;
    bool IsCountryCodeAccount() const;
    static bool IsValidExpirationDate(const Util::TString& yymm);
    void SetFields();

    Card m_card;
    size_t m_track2Start = 0;
    size_t m_fieldStart = 0;  // Of the last character before the current field.
};

// Gives a read up when the form's focus moves, as it would for somebody who is typing.
class ZQ_EXPORT CFormCreditCardReader : public CCreditCardReader {
public:
    // `form` may be null.
    CFormCreditCardReader(int numCommitChars, CTransactionForm* form)
        : CCreditCardReader(numCommitChars), m_form(form) {}

    ECardReadingState HandleCharacter(int16_t keyCode) override;

protected:
    State HandleStartState(int16_t keyCode) override;

private:
    FormMgrTag* FindFormMgr() const;

    int16_t m_focusAtStart = 0;
    CTransactionForm* m_form;
};
