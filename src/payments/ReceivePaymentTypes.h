// The payment attributes: the named values that a card payment keeps beside a transaction, a customer or
// the merchant account.
#pragma once

#include "platform/host/Attributes.h"
#include "platform/host/Enumerations.h"

class CName;

class ZQ_EXPORT ReceivePaymentTypes : public ReceivePaymentEnums {
public:
    // Positions in the list of a transaction's attributes.
    enum EPEXTxnAttrIndex : int32_t {
        kCardNumberField = 0,
        kNameOnCardField = 1,
        kStreetField = 2,
        kPostalCodeField = 3,
        kExpirationDateField = 4,
        kPaymentTypeField = 5,
        kPaymentStatusField = 6,
        kAVSStreetField = 11,
        kAVSZipField = 12,
        kSecurityCodeMatchField = 27,
        kClientTxnIdField = 28,
    };

    // An index out of range has a null name and the type kNoAttributeType.
    static int GetNumOfPEXTxAttributes();
    static const char* GetPEXTxAttribute(int index);
    static const AttributeDataTypeTag& GetPEXTxAttributeType(int index);
    // The same list with one more name, which no transaction is given any longer.
    static int GetNumOfPEXAllTxAttributes();
    static const char* GetPEXAllTxAttribute(int index);
    static int GetNumOfPEXCNameAttributes();
    static int GetNumOfCommonAttributes();
    static const char* GetPEXCNameAttribute(int index);
    static const AttributeDataTypeTag& GetPEXCNameAttributeType(int index);
    static int GetNumOfPEXCAccntAttributes();
    static const char* GetPEXCAccntAttribute(int index);
    static const AttributeDataTypeTag& GetPEXCAccntAttributeType(int index);

    // Nothing converts between types. An absent attribute gives kAttributeNotFound, the null date and the
    // empty text. The text of a card number is the plain number.
    static HRESULT GetAttributeValue(CAttributeContainer& container, const char* name, int32_t& value);
    static HRESULT GetAttributeValue(CAttributeContainer& container, const char* name, BalType& value);
    static HRESULT GetAttributeValue(CAttributeContainer& container, const char* name, DateType32& value);
    static HRESULT GetAttributeValue(CAttributeContainer& container, const char* name, Util::TString& value);

    // The attribute's own text; null or empty when it is absent or of another type.
    static const char* GetAttributeValue(CAttributeContainer& container, const char* name);
    static const Util::TString& GetAttributeZQStringValue(CAttributeContainer& container, const char* name);
    static const char* GetMaskedCCNumberValue(CAttributeContainer& container, const char* name);
    static const Util::TString& GetMaskedCCNumberZQStringValue(CAttributeContainer& container,
                                                               const char* name);

    // The attribute must exist.
    static HRESULT SetAttributeValue(CAttributeContainer& container, const char* name, const char* value);
    static HRESULT SetAttributeValue(CAttributeContainer& container, const char* name, int32_t value);
    static HRESULT SetAttributeValue(CAttributeContainer& container, const char* name, const BalType& value);
    static HRESULT SetAttributeValue(CAttributeContainer& container, const char* name,
                                     const DateType32& value);

    // Adds the attribute to the target when that lacks it.
    static HRESULT CopyAttribute(const char* name, CAttributeContainer& source, CAttributeContainer& target);
};

extern "C" {

// Gives a transaction the attributes that it lacks: all of them, or none.
ZQ_EXPORT bool CreateTxnAttributes(CAttributeContainer& container, const CName& customer);
ZQ_EXPORT bool InitializeTxnAttribute(CAttributeContainer& container, const CName& customer,
                                      ReceivePaymentTypes::EPEXTxnAttrIndex index);
// Sets an attribute from text and commits it. A date is written "month/year"; an amount is left alone.
ZQ_EXPORT bool SetAttributeStringValueEx(CAttributeContainer& container, const char* name, const char* value);
}
