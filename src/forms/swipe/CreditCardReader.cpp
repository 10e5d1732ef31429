#include "src/forms/swipe/CreditCardReader.h"

#include <algorithm>

#include "platform/host/EntryForms.h"
#include "platform/shared/Numbers.h"

// The host imports these.
const char CCreditCardReader::kTRACK1_START_SENTINEL;
const char CCreditCardReader::kTRACK1_END_SENTINEL;
const char CCreditCardReader::kTRACK1_FIELD_SEPARATOR;
const char CCreditCardReader::kTRACK2_START_SENTINEL;
const char CCreditCardReader::kTRACK2_END_SENTINEL;
const char CCreditCardReader::kTRACK2_FIELD_SEPARATOR;
const char CCreditCardReader::kFORMAT_CODE_CHAR;
const char CCreditCardReader::kENTER_KEY_CHAR;
const char CCreditCardReader::kESCAPE_KEY_CHAR;
const int CCreditCardReader::kCOUNTRY_CODE_FIELD_LENGTH;
const int CCreditCardReader::kEXPIRATION_DATE_FIELD_LENGTH;
const int CCreditCardReader::kMAX_ACCOUNT_NUMBER_LENGTH;
const int CCreditCardReader::kMAX_NAME_ON_CARD_LENGTH;
const int CCreditCardReader::kMAX_COUNTRY_CODE_LENGTH;
const int CCreditCardReader::kMAX_EXPIRATION_DATE_LENGTH;
const int CCreditCardReader::kMAX_TRACK1_LENGTH;
const int CCreditCardReader::kMAX_TRACK2_LENGTH;

namespace {

constexpr size_t kAccountNumberStart = 2;  // After the start sentinel and the format code.
constexpr std::string_view kCountryCodePrefix = "59";
constexpr int kExpiryDay = 15;

char CharacterOf(int16_t keyCode) {
    return static_cast<char>(keyCode & 0xFF);
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

char LowerCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

int TwoDigitsAt(std::string_view text, size_t position) {
    return position < text.size() ? LeadingInt(text.substr(position, 2)) : 0;
}

Util::TString WithoutNuls(std::string text) {
    std::erase(text, '\0');
    return text;
}

}  // namespace

void CCardReader::Reset() {
    m_buffer.clear();
    m_cancelled = false;
}

// ---- CCreditCardReader

CCardReader::ECardReadingState CCreditCardReader::HandleCharacter(int16_t keyCode) {
    m_state = NextState(keyCode);
    if (m_state > State::kRejected) m_buffer += CharacterOf(keyCode);
    if (m_state == State::kFormatCode) SetCancelled(false);
    if (m_state == State::kFinished && !GetCancelled()) SetFields();

    const ECardReadingState result = InternalStateToCardReadingState();  // Needs the length of the read.
    if (m_state == State::kRejected || m_state == State::kFinished) m_buffer.clear();
    return result;
}

void CCreditCardReader::Reset() {
    CCardReader::Reset();
    m_state = State::kStart;
}

void CCreditCardReader::ClearFields() {
    m_card = {};
}

CCardReader::ECardReadingState CCreditCardReader::InternalStateToCardReadingState() {
    switch (m_state) {
        case State::kStart: return kIdle;
        case State::kRejected: return IsCommitted() ? kError : kIdle;
        case State::kFinished: return kComplete;
        default:
            if (!IsCommitted()) return kBeforeCommit;
            return m_buffer.size() == static_cast<size_t>(GetNumCommitChars()) ? kAtCommit : kAfterCommit;
    }
}

// %B<account>^[country]<name>^YYMM<more>?;<account>=[country]YYMM<more>?<Enter>
CCreditCardReader::State CCreditCardReader::NextState(int16_t keyCode) {
    using enum State;
    const char character = CharacterOf(keyCode);
    switch (m_state) {
        case kStart:
        case kRejected:
        case kFinished: return HandleStartState(keyCode);
        case kFormatCode: return character == kFORMAT_CODE_CHAR ? BeginField(kAccountNumber1) : kRejected;
        case kAccountNumber1:
            return HandleTextField(keyCode, kTRACK1_FIELD_SEPARATOR,
                                   IsCountryCodeAccount() ? kCountryCode1 : kNameOnCard);
        case kCountryCode1: return HandleDigitField(character, kNameOnCard);
        case kNameOnCard: return HandleTextField(keyCode, kTRACK1_FIELD_SEPARATOR, kExpirationDate1);
        case kExpirationDate1: return HandleExpirationDate1State(character);
        case kAdditionalData1: return HandleTextField(keyCode, kTRACK1_END_SENTINEL, kTrack2Start);
        case kTrack2Start: return HandleTrack2StartState(character);
        case kAccountNumber2:
            return HandleTextField(keyCode, kTRACK2_FIELD_SEPARATOR,
                                   IsCountryCodeAccount() ? kCountryCode2 : kExpirationDate2);
        case kCountryCode2: return HandleDigitField(character, kExpirationDate2);
        case kExpirationDate2: return HandleDigitField(character, kAdditionalData2);
        case kAdditionalData2: return HandleAdditionalData2State(character);
        case kEnterKey: return keyCode == KeyEvenInfoTag::kEnter ? kFinished : kRejected;
    }
    return kRejected;
}

CCreditCardReader::State CCreditCardReader::HandleStartState(int16_t keyCode) {
    return CharacterOf(keyCode) == kTRACK1_START_SENTINEL ? State::kFormatCode : State::kStart;
}

CCreditCardReader::State CCreditCardReader::HandleTextField(int16_t keyCode, char terminator, State next) {
    if (CharacterOf(keyCode) == terminator) return BeginField(next);
    return keyCode != KeyEvenInfoTag::kEnter && IsValidFieldLength() ? m_state : State::kRejected;
}

CCreditCardReader::State CCreditCardReader::HandleDigitField(char character, State next) {
    if (!IsDigit(character)) return State::kRejected;
    return IsFieldComplete() ? BeginField(next) : m_state;
}

CCreditCardReader::State CCreditCardReader::HandleExpirationDate1State(char character) {
    if (IsFieldComplete() && !IsValidExpirationDate(m_buffer.substr(m_fieldStart + 1) + character))
        return State::kRejected;
    return HandleDigitField(character, State::kAdditionalData1);
}

CCreditCardReader::State CCreditCardReader::HandleTrack2StartState(char character) {
    if (character != kTRACK2_START_SENTINEL) return State::kRejected;
    m_track2Start = m_buffer.size();
    return BeginField(State::kAccountNumber2);
}

// The one field in which Enter is data.
CCreditCardReader::State CCreditCardReader::HandleAdditionalData2State(char character) {
    if (character == kTRACK2_END_SENTINEL) return State::kEnterKey;
    return IsValidFieldLength() ? m_state : State::kRejected;
}

CCreditCardReader::State CCreditCardReader::BeginField(State field) {
    m_fieldStart = m_buffer.size();
    return field;
}

// Here and in IsFieldComplete the key in hand is not buffered yet. FieldLength counts the character
// before the field, and so gives the length that the field has with that key.
bool CCreditCardReader::IsValidFieldLength() const {
    switch (m_state) {
        case State::kNameOnCard: return FieldLength() <= kMAX_NAME_ON_CARD_LENGTH;
        case State::kAdditionalData1: return m_buffer.size() <= kMAX_TRACK1_LENGTH;
        case State::kAdditionalData2: return m_buffer.size() - m_track2Start < kMAX_TRACK2_LENGTH;
        default: return FieldLength() <= kMAX_ACCOUNT_NUMBER_LENGTH;
    }
}

bool CCreditCardReader::IsFieldComplete() const {
    const bool countryCode = m_state == State::kCountryCode1 || m_state == State::kCountryCode2;
    return FieldLength() ==
           (countryCode ? size_t{kCOUNTRY_CODE_FIELD_LENGTH} : kEXPIRATION_DATE_FIELD_LENGTH);
}

// Track 1's account number decides for both tracks.
bool CCreditCardReader::IsCountryCodeAccount() const {
    return std::string_view(m_buffer).substr(kAccountNumberStart).starts_with(kCountryCodePrefix);
}

bool CCreditCardReader::IsValidExpirationDate(const Util::TString& yymm) {
    const int month = TwoDigitsAt(yymm, 2);
    return month >= 1 && month <= 12;
}

void CCreditCardReader::SetFields() {
    const auto between = [this](size_t begin, size_t end) {
        return WithoutNuls(m_buffer.substr(begin, end - begin));
    };
    const size_t numberEnd = m_buffer.find(kTRACK1_FIELD_SEPARATOR);
    const size_t nameStart = numberEnd + 1 + (IsCountryCodeAccount() ? kCOUNTRY_CODE_FIELD_LENGTH : 0);
    const size_t nameEnd = m_buffer.find(kTRACK1_FIELD_SEPARATOR, nameStart);
    const size_t enterKey = m_buffer.size() - 1;
    m_card = {
        .number = between(kAccountNumberStart, numberEnd),
        .name = between(nameStart, nameEnd),
        .expiry = between(nameEnd + 1, nameEnd + 1 + kEXPIRATION_DATE_FIELD_LENGTH),
        .track2 = between(m_track2Start, enterKey),
    };
}

Util::TString CCreditCardReader::GetFormattedNameOnCard() const {
    const std::string_view padded = m_card.name;
    std::string formatted;
    bool startsWord = true;
    for (const char character : padded.substr(0, padded.find("  "))) {
        if (character == '/')
            formatted += ", ";
        else
            formatted += startsWord ? character : LowerCase(character);
        startsWord = character == ' ' || character == '/';
    }
    return formatted;
}

DateType32 CCreditCardReader::GetExpirationDate() const {
    return DateType32(TwoDigitsAt(m_card.expiry, 2), kExpiryDay, TwoDigitsAt(m_card.expiry, 0));
}

// ---- CFormCreditCardReader

CCardReader::ECardReadingState CFormCreditCardReader::HandleCharacter(int16_t keyCode) {
    FormMgrTag* manager = FindFormMgr();
    const auto focusMoved = [&] { return manager && FormMgrGetCurObj(manager) != m_focusAtStart; };
    // Were this the closing Enter, the read that is about to be given up would replace the card.
    if (m_state == State::kEnterKey && focusMoved()) SetCancelled(true);

    const ECardReadingState result = CCreditCardReader::HandleCharacter(keyCode);
    if (m_state <= State::kRejected || !focusMoved()) return result;
    m_state = State::kRejected;
    m_buffer.clear();
    return InternalStateToCardReadingState();
}

CCreditCardReader::State CFormCreditCardReader::HandleStartState(int16_t keyCode) {
    const State next = CCreditCardReader::HandleStartState(keyCode);
    if (next == State::kFormatCode) {
        if (FormMgrTag* manager = FindFormMgr()) m_focusAtStart = FormMgrGetCurObj(manager);
    }
    return next;
}

FormMgrTag* CFormCreditCardReader::FindFormMgr() const {
    if (m_formMgr) return m_formMgr;
    return m_form ? FormWinGetMgrHandle(m_form->GetFormWin()) : nullptr;
}
