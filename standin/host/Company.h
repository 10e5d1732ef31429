// The company file: its lists and transactions, their write locks, and its opening and closing.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "platform/host/Store.h"
#include "standin/host/company/Lists.h"
#include "standin/host/company/Records.h"

namespace standin {

// Who holds which write lock. Ours can be taken again and are counted.
class WriteLocks {
public:
    using Key = std::pair<int32_t, RecNum>;

    static Key OfTransaction(RecNum recNum) { return {0, recNum}; }
    static Key OfElement(ListType list, RecNum recNum) { return {static_cast<int32_t>(list), recNum}; }
    static Key OfCustomer(RecNum recNum) { return OfElement(ListType::kNames, recNum); }
    static Key OfList(ListType list) { return OfElement(list, 0); }

    // A user at another computer asks for the lock; false when it is taken.
    bool SecondUserTakes(Key key) { return !Holds(key) && m_theirs.insert(key).second; }
    void SecondUserReleases(Key key) { m_theirs.erase(key); }

    // Of this process.
    bool Holds(Key key) const { return m_ours.contains(key); }
    size_t Held() const { return m_ours.size(); }

    // For the host's classes. `call` is the name under which it passes the fault switch.
    HRESULT Acquire(const char* call, Key key, LockReturnInfoType* info);
    void Release(Key key);

private:
    std::multiset<Key> m_ours;
    std::set<Key> m_theirs;
};

// At first it is open, though nobody was told so, and empty.
class Company final : public DBMgr::IDBFileMgr {
public:
    enum class State { kClosed, kOpening, kOpen, kClosing };

    State state = State::kOpen;
    std::string authId = "4620816365001234";
    std::string realmId = "9130350000004321";

    List<Customer> customers{ListType::kNames};
    List<Item> items{ListType::kItems};
    List<PaymentMethod> paymentMethods{ListType::kPaymentMethods};
    List<Account> accounts{ListType::kAccounts};
    List<TaxCode> taxCodes{ListType::kSalesTaxCodes};
    List<Unit> units{ListType::kUnits};
    List<Currency> currencies{ListType::kCurrencies};
    List<MemorizedTransaction> memorized{ListType::kMemorizedTransactions};
    // The saved ones, by record number.
    std::map<RecNum, Transaction> transactions;
    WriteLocks locks;

    // What the user enters when he is asked for a new element; 0, or no function, cancels.
    std::function<RecNum(ListType)> onSetupItem;
    // The open forms that edit a name.
    std::map<const FormWinTag*, CNameEditStateType> nameForms;

    // Both send the host's notifications.
    void Open();
    void Close();

    // What a new company starts with: a payment method for each type but kOther and kUnknownCard, under its
    // canonical name; the accounts "Checking", "Accounts Receivable" and "Undeposited Funds"; the tax codes
    // "Tax" and "Non".
    void AddStandardLists();
    // Adds `size` customers ("Customer 1" and so on; each tenth is "Job N" of the one before), as many
    // items ("Item 1"), and for each customer an invoice and the payment that settles it.
    void AddSample(int size);
    // Gives the sample what a reconciliation reads: its invoices were sent as e-invoices, its payments went
    // through the service, and every second one has cleared, with a deposit and a check to "Merchant Fees".
    void SettleSample();

    // The first method of the type; 0 when there is none.
    RecNum MethodOf(PayMethod type) const;
    // Adds it on first use; 0 for the empty code.
    RecNum CurrencyOf(const std::string& code);

    // Stores a saved transaction without telling anybody, and gives its record number.
    RecNum Add(Transaction transaction);
    // A transaction as a form holds it, until the World ends: a new one, or a saved one without its lock.
    CTransaction& New(Transaction transaction);
    CTransaction& Load(RecNum recNum);
    // The working copy behind an open transaction.
    static Transaction& Working(const CTransaction& transaction);

    // Those that were opened by Create and not released.
    int OpenTransactions() const { return m_openTransactions; }

    // For the host's classes.
    ListBase* FindList(ListType type);
    void Number(Transaction& transaction);
    void CountOpenTransaction(int change) { m_openTransactions += change; }
    void Shutdown();

    Util::Status GetAuthId(Util::TString& id) override;
    Util::Status SetAuthId(const Util::TString& id) override;
    Util::Status GetFileProperty(FileProperty property, std::span<char> buffer) override;
    Util::Status SetRealmId(const Util::TString& id) override;

private:
    std::vector<CTransaction*> m_inForms;
    int m_openTransactions = 0;
    RecNum m_nextRecNum = 101;
    uint32_t m_nextTransNum = 1;
};

}  // namespace standin
