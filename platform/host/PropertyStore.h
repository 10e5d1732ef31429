// The host's reconciliation property store: named tables of numbered items with named properties.
// Each interface leads to the next, from the last one in this file to the first.
#pragma once

#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

inline constexpr CLSID CLSID_PropertyStoreProvider = MakeGuid("{1143B0F7-C473-41E6-A3D3-5BE6747C4BF2}");

struct IStoreProperties : IUnknown {
    static constexpr IID kIid = MakeGuid("{76B39D81-E2D1-11D2-BA68-00105AAAFF94}");

    // E_INVALIDARG for a key that was never written.
    virtual HRESULT GetValue(BSTR key, VARIANT* value) = 0;
    virtual HRESULT SetValue(BSTR key, VARIANT value) = 0;
};

// Changes count once they are committed.
struct IStoreItem : IUnknown {
    static constexpr IID kIid = MakeGuid("{59527EB1-E07E-11D2-BA68-00105AAAFF94}");

    virtual HRESULT SetModified(int32_t modified) = 0;
    virtual HRESULT BeginEdit(VARIANT_BOOL* granted) = 0;
    virtual HRESULT CancelEdit() = 0;
    virtual HRESULT CommitEdit() = 0;
    virtual HRESULT GetProperties(IStoreProperties** properties) = 0;
};

struct IStoreTable : IUnknown {
    static constexpr IID kIid = MakeGuid("{59527EB4-E07E-11D2-BA68-00105AAAFF94}");

    virtual HRESULT GetItem(int32_t index, IStoreItem** item) = 0;
    virtual HRESULT HasItem(int32_t index, VARIANT_BOOL* exists) = 0;
    virtual HRESULT AddItem(int32_t index, IStoreItem** item) = 0;
};

struct IStoreTables : IUnknown {
    static constexpr IID kIid = MakeGuid("{573B1F60-40A2-11D4-A50B-0050DA68678D}");

    virtual HRESULT GetTable(BSTR name, IStoreTable** table) = 0;
};

struct IStoreDatabase : IUnknown {
    virtual HRESULT GetTables(IStoreTables** tables) = 0;
};

struct IPropertyStore : IUnknown {
    static constexpr IID kIid = MakeGuid("{37180821-FB64-11D3-9E2F-00105A1EF608}");

    virtual HRESULT GetDatabase(IStoreDatabase** database) = 0;
};

struct IPropertyStoreProvider : IUnknown {
    static constexpr IID kIid = MakeGuid("{32C6D5BB-F041-4ACE-9F38-881EF16FD33B}");

    virtual HRESULT GetStore(IUnknown** store) = 0;
};
