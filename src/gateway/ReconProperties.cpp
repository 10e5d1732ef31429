/*
 * Reads or writes one value in the host's property store, walking from the provider through store,
 * database and table to an item and its properties. Both exported functions refuse null names and
 * then work inside WithTable, which opens the table and turns exceptions into result codes, so the
 * helpers are free to throw. A write takes place inside an edit that is either committed or
 * cancelled.
 */
#include "src/gateway/ReconProperties.h"

#include "platform/host/PropertyStore.h"
#include "src/support/ScopeExit.h"

namespace {

// Guards against a call that hands back no object. It also covers GetDatabase and GetTable, whose
// results are not looked at: an empty pointer from them surfaces as E_POINTER.
template <class Interface>
Interface& Required(const ComPtr<Interface>& object) {
    if (!object) throw _com_error(E_POINTER);
    return *object;
}

// COM must already be initialised on the calling thread, or creating the provider fails.
ComPtr<IStoreTable> OpenTable(const char* name) {
    ComPtr<IPropertyStoreProvider> provider;
    ThrowIfFailed(CoCreateInstance(CLSID_PropertyStoreProvider, nullptr, CLSCTX_INPROC_SERVER,
                                   IPropertyStoreProvider::kIid,
                                   reinterpret_cast<void**>(provider.Receive())));
    ComPtr<IUnknown> store;
    ThrowIfFailed(Required(provider).GetStore(store.Receive()));
    ComPtr<IStoreDatabase> database;
    Required(store.As<IPropertyStore>()).GetDatabase(database.Receive());
    ComPtr<IStoreTables> tables;
    ThrowIfFailed(Required(database).GetTables(tables.Receive()));
    ComPtr<IStoreTable> table;
    Required(tables).GetTable(_bstr_t(name).Get(), table.Receive());
    return table;
}

bool HasItem(IStoreTable& table, int index) {
    VARIANT_BOOL exists = VARIANT_FALSE;
    ThrowIfFailed(table.HasItem(index, &exists));
    return exists != VARIANT_FALSE;
}

HRESULT Read(IStoreTable& table, const char* key, int index, _variant_t& value) {
    // S_FALSE passes a SUCCEEDED test, so a caller that needs the value must compare with S_OK.
    if (!HasItem(table, index)) return S_FALSE;
    ComPtr<IStoreItem> item;
    ThrowIfFailed(table.GetItem(index, item.Receive()));
    ComPtr<IStoreProperties> properties;
    const HRESULT result = Required(item).GetProperties(properties.Receive());
    ThrowIfFailed(result);

    // Read into a local first, so that a GetValue that fails and throws leaves the caller's
    // variable unchanged.
    _variant_t stored;
    ThrowIfFailed(Required(properties).GetValue(_bstr_t(key).Get(), &stored));
    value = stored;
    return result;
}

HRESULT Write(IStoreTable& table, const char* key, int index, const _variant_t& value) {
    ComPtr<IStoreItem> item;
    ThrowIfFailed(HasItem(table, index) ? table.GetItem(index, item.Receive())
                                        : table.AddItem(index, item.Receive()));
    VARIANT_BOOL granted = VARIANT_FALSE;
    ThrowIfFailed(Required(item).BeginEdit(&granted));
    // The guard is not armed yet, so an edit that was never granted is not cancelled.
    if (granted == VARIANT_FALSE) return E_FAIL;

    // An edit left open would refuse every later writer.
    ScopeExit cancel([&] { item->CancelEdit(); });
    ComPtr<IStoreProperties> properties;
    const HRESULT result = item->GetProperties(properties.Receive());
    if (FAILED(result)) {
        // Dismissed before the explicit cancel, so that the edit is cancelled once and a failure
        // to do so is reported.
        cancel.Dismiss();
        ThrowIfFailed(item->CancelEdit());
        return result;
    }
    ThrowIfFailed(Required(properties).SetValue(_bstr_t(key).Get(), value));
    item->SetModified(1);
    ThrowIfFailed(item->CommitEdit());
    // Only a successful commit gets here; a failed one throws, and the guard cancels the edit.
    cancel.Dismiss();
    return result;
}

template <class Access>
HRESULT WithTable(const char* name, Access access) {
    try {
        // The table pointer is a temporary that lives until the whole expression ends, so the
        // reference stays valid while `access` runs.
        return access(Required(OpenTable(name)));
    } catch (const _com_error& error) {
        return error.Error();
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace

HRESULT GetZqmsReconProperty(const char* table, const char* key, int index, _variant_t& value) {
    if (!table || !key) return E_POINTER;
    return WithTable(table, [&](IStoreTable& opened) { return Read(opened, key, index, value); });
}

HRESULT SetZqmsReconProperty(const char* table, const char* key, int index, _variant_t value) {
    if (!table || !key) return E_POINTER;
    return WithTable(table, [&](IStoreTable& opened) { return Write(opened, key, index, value); });
}
