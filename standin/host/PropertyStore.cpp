/*
 * Serves the shared PropertyStore through a chain of COM interfaces: provider, store, database,
 * tables, table, item, properties. Store answers for the first four, while Table and Item refer
 * straight into the shared maps. Edits collect in an Item's draft and reach the store only through
 * SetModified with a nonzero value followed by CommitEdit. BeginEdit takes a flag on the stored
 * item that the other Item objects for it see as well.
 */
#include "standin/host/PropertyStore.h"

#include "platform/host/PropertyStore.h"
#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/ComObjects.h"

namespace standin {
namespace {

// Detach passes the object's reference to the caller, who must release it. On a fault `out` is
// left alone and the ComPtr drops the reference itself.
template <class Interface, class Object>
HRESULT Give(const char* call, Interface** out, ComPtr<Object> object) {
    if (Fails(call)) return E_FAIL;
    *out = object.Detach();
    return S_OK;
}

// Works on a copy of the stored properties until it commits.
class Item final : public ComObject<IStoreItem, IStoreProperties> {
public:
    // Refers to an element of a std::map, which stays in place when other items are added. The
    // draft is taken now, so later commits by other Item objects do not show in it.
    explicit Item(PropertyStore::Item& stored) : m_stored(stored), m_draft(stored.properties) {}

    HRESULT SetModified(int32_t modified) override {
        m_modified = modified != 0;
        return S_OK;
    }
    // A second editor also gets S_OK, so the caller has to look at `granted`. exchange sets the
    // flag and returns its old value: false at first, which grants the edit, then true, which
    // refuses it.
    HRESULT BeginEdit(VARIANT_BOOL* granted) override {
        if (Fails("IStoreItem::BeginEdit")) return E_FAIL;
        *granted = std::exchange(m_stored.beingEdited, true) ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    }
    HRESULT CancelEdit() override {
        m_stored.beingEdited = false;
        return S_OK;
    }
    HRESULT CommitEdit() override {
        if (Fails("IStoreItem::CommitEdit")) return E_FAIL;
        // Without SetModified the draft is not stored, yet the commit succeeds and the edit ends.
        if (m_modified) m_stored.properties = m_draft;
        m_stored.beingEdited = false;
        return S_OK;
    }
    HRESULT GetProperties(IStoreProperties** properties) override {
        // The properties are this same object, so values set through them land in the draft that
        // CommitEdit stores.
        return Give("IStoreItem::GetProperties", properties, ComPtr<Item>(this));
    }

    HRESULT GetValue(BSTR key, VARIANT* value) override {
        if (Fails("IStoreProperties::GetValue")) return E_FAIL;
        const auto found = m_draft.find(Narrow(key));
        return found == m_draft.end() ? E_INVALIDARG : VariantCopy(value, &found->second);
    }
    HRESULT SetValue(BSTR key, VARIANT value) override {
        if (Fails("IStoreProperties::SetValue")) return E_FAIL;
        m_draft[Narrow(key)] = _variant_t(value);
        return S_OK;
    }

private:
    PropertyStore::Item& m_stored;
    std::map<std::string, _variant_t> m_draft;
    bool m_modified = false;
};

class Table final : public ComObject<IStoreTable> {
public:
    // operator[] creates an empty table for an unknown name, so asking for a table does not fail
    // for want of one.
    explicit Table(const std::string& name) : m_items(The<PropertyStore>().tables[name]) {}

    HRESULT GetItem(int32_t index, IStoreItem** item) override {
        // Checked first, because operator[] in the next line would otherwise create the item.
        if (!m_items.contains(index)) return E_INVALIDARG;
        return Give("IStoreTable::GetItem", item, MakeCom<Item>(m_items[index]));
    }
    HRESULT HasItem(int32_t index, VARIANT_BOOL* exists) override {
        if (Fails("IStoreTable::HasItem")) return E_FAIL;
        *exists = m_items.contains(index) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    HRESULT AddItem(int32_t index, IStoreItem** item) override {
        // An index in use is refused. Otherwise the next line creates the stored item at once, so
        // HasItem finds it even before a commit.
        if (Fails("IStoreTable::AddItem") || m_items.contains(index)) return E_FAIL;
        *item = MakeCom<Item>(m_items[index]).Detach();
        return S_OK;
    }

private:
    std::map<int32_t, PropertyStore::Item>& m_items;
};

// One object serves for every step on the way to a table.
class Store final : public ComObject<IPropertyStoreProvider, IPropertyStore, IStoreDatabase, IStoreTables> {
public:
    HRESULT GetStore(IUnknown** store) override {
        // Store has several interfaces and so more than one IUnknown base; Identity() picks the
        // one to hand out.
        return Give("IPropertyStoreProvider::GetStore", store, ComPtr<IUnknown>(Identity()));
    }
    HRESULT GetDatabase(IStoreDatabase** database) override {
        return Give("IPropertyStore::GetDatabase", database, ComPtr<Store>(this));
    }
    HRESULT GetTables(IStoreTables** tables) override {
        return Give("IStoreDatabase::GetTables", tables, ComPtr<Store>(this));
    }
    HRESULT GetTable(BSTR name, IStoreTable** table) override {
        return Give("IStoreTables::GetTable", table, MakeCom<Table>(Narrow(name)));
    }
};

const ComClass kStoreClass(CLSID_PropertyStoreProvider, "PropertyStoreProvider", ComClass::Make<Store>);

}  // namespace
}  // namespace standin
