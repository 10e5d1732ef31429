// HostAttrs: named, typed values kept beside a transaction, a customer or a deposit line.
#pragma once

#include "platform/host/Date.h"
#include "platform/host/Money.h"
#include "platform/host/MultiUser.h"
#include "platform/shared/TString.h"
#include "platform/windows/Guid.h"

enum AttributeDataTypeTag : int32_t {
    kNoAttributeType = 0,
    kIntegerAttribute = 1,
    kAmountAttribute = 2,
    kDateAttribute = 3,
    kTextAttribute = 4,
    kCardNumberAttribute = 7,
};

inline constexpr HRESULT kAttributeNotFound = MakeHResult(0x80041A00);
inline constexpr HRESULT kAttributeExists = MakeHResult(0x80041A03);

// A held reference to an attribute. Reading or writing it as another type than its own fails.
class CAttributeEx {
public:
    // An attribute that is in no container yet: zero, the null date or empty.
    static HRESULT CreateAttributeEx(const char* name, const GUID& set, AttributeDataTypeTag type,
                                     CAttributeEx** attribute);

    virtual AttributeDataTypeTag GetDataType() const = 0;
    virtual HRESULT GetValue(int32_t& value) const = 0;
    virtual HRESULT GetValue(BalType& value) const = 0;
    virtual HRESULT GetValue(DateType32& value) const = 0;
    virtual HRESULT SetValue(int32_t value) = 0;
    virtual HRESULT SetValue(const BalType& value) = 0;
    virtual HRESULT SetValue(const DateType32& value) = 0;

    // A held reference to a twin that is in no container; null on failure.
    virtual CAttributeEx* Copy() const = 0;
    virtual void Release() = 0;

protected:
    virtual ~CAttributeEx();
};

// An attribute of type kTextAttribute. Its text outlives the reference, until it is changed or removed.
class CStringAttributeEx : public CAttributeEx {
public:
    using CAttributeEx::GetValue;
    using CAttributeEx::SetValue;

    const char* GetValue() const { return GetZQStringValue().c_str(); }
    virtual const Util::TString& GetZQStringValue() const = 0;
    virtual HRESULT SetValue(const char* value) = 0;

protected:
    ~CStringAttributeEx() override;
};

// An attribute of type kCardNumberAttribute. The inherited members give the plain number.
class CCreditCardNumberAttributeEx : public CStringAttributeEx {
public:
    virtual const Util::TString& GetMaskedZQStringValue() const = 0;

protected:
    ~CCreditCardNumberAttributeEx() override;
};

class CAttributeContainer {
public:
    // The caller keeps its reference. Gives kAttributeExists when the name is taken.
    virtual HRESULT Add(CAttributeEx* attribute, bool isNew) = 0;
    // Both give kAttributeNotFound for an unknown name.
    virtual HRESULT Remove(const char* name, const GUID& set, bool permanently) = 0;
    virtual HRESULT Find(const char* name, const GUID& set, CAttributeEx** attribute) = 0;

    // What is changed during an edit is undone at its end, unless it was committed.
    virtual HRESULT BeginEdit(LockReturnInfoType* lock) = 0;
    virtual HRESULT CommitEdit() = 0;
    virtual HRESULT EndEdit() = 0;

    // Called once after a run of additions.
    virtual HRESULT CompleteAdditions() = 0;
    virtual HRESULT Validate() = 0;

protected:
    ~CAttributeContainer() = default;
};
