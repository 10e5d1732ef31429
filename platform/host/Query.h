// HostToolkit and HostQuery: the two ways of querying the company file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/host/Date.h"
#include "platform/host/Money.h"
#include "platform/host/Status.h"
#include "platform/shared/TString.h"

namespace Vorq {

// The high half of a field's number names a table, the low half a column.
enum class Field : uint32_t {
    kTxnCreationTime = 0x106E0,
    kTxnDate = 0x106F8,
    kTxnRecNum = 0x106FA,

    kLineAccount = 0x20025,
    kLineAmount = 0x2006B,
    kLineCardRecord = 0x2007E,
    kLineClearedStatus = 0x20100,
    kLineIsSource = 0x20349,
    kLineRecNum = 0x2068D,
    kLineDate = 0x206F8,
    kLineTxnRecNum = 0x206FA,

    kCardRecord = 0x12007E,
    kCardClientTransId = 0x120101,
    kCardMerchantAccount = 0x1203E6,

    kCheckDate = 0x2806F8,
    kCheckLineBankAccount = 0x2B0025,
    kCheckLineAmount = 0x2B006B,
    kCheckLineMemo = 0x2B03E0,
    kCheckLineExpenseAccount = 0x2B05D1,
    kCheckLineDate = 0x2B06F8,
    kCheckLineTxnRecNum = 0x2B06FA,

    kStoredCardNumber = 0x3E0200,

    kDepositDate = 0x4706F8,
    kDepositLineAmount = 0x48006B,
    kDepositLineMemo = 0x4803E0,
    kDepositLineDate = 0x4806F8,
    kDepositLineTxnRecNum = 0x4806FA,

    kPayMethodType = 0x8A0475,
};

enum class SelectOp { kAnd = 2, kIn = 4, kEqual = 6, kNotEqual = 7, kAtLeast = 10, kAtMost = 11 };
enum class Aggregation { kNone = 0, kSum = 1, kCount = 2, kMinimum = 3, kMaximum = 4 };
enum class SortDir { kAscending = 1 };

// Sets of transactions that a query can range over, other than a transaction view.
enum class TransSet { kReceivedPayments = -9970, kCashSales = -9968, kInvoices = 102, kSalesReceipts = 165 };

// A condition of one VorqWrapper.
enum class Statement : int32_t {};

// Kept in Field::kLineClearedStatus.
inline constexpr uint32_t kClearedStatus = 2;

// One value of a canned query's row.
class Column {
public:
    virtual Util::TString GetString() const = 0;
    virtual int32_t GetInt() const = 0;
    virtual bool GetBool() const = 0;

protected:
    ~Column() = default;
};

// Gives its columns in order, then null. They live as long as the row.
class Row {
public:
    virtual const Column* First() = 0;
    virtual const Column* Next() = 0;

protected:
    ~Row() = default;
};

// Gives its rows in order, then null. A row lives until the next one is asked for. A result set must
// not outlive its query.
class ResultSet {
public:
    virtual ~ResultSet() = default;

    virtual Row* First() = 0;
    virtual Row* Next() = 0;
};

// A query that the host keeps under a name.
class CannedQuery {
public:
    virtual ~CannedQuery() = default;

    virtual Util::Status SetParameter(const Util::TString& name, const Util::TString& value) = 0;
    virtual Util::Status ExecuteQuery() = 0;
    // May succeed and still give no result set.
    virtual Util::Status GetResultSet(std::unique_ptr<ResultSet>& rows) = 0;
};

class DBTransaction;

struct VorqFactory {
    // Null when the host has no such query. `transaction` may be null.
    static std::unique_ptr<CannedQuery> GetVorqCannedObject(DBTransaction* transaction, const char* name);
};

}  // namespace Vorq

// A set of transaction views (TViewType).
class TViewBitset {
public:
    constexpr TViewBitset(std::initializer_list<int32_t> views) {
        for (const int32_t view : views)
            m_bits |= uint64_t{1} << view;
    }
    constexpr bool Has(int32_t view) const { return view >= 0 && view < 64 && (m_bits >> view & 1); }

private:
    uint64_t m_bits = 0;
};

// A query that is put together call by call, run once, and then read row by row.
class VorqWrapper {
public:
    VorqWrapper();
    VorqWrapper(const VorqWrapper&) = delete;
    VorqWrapper& operator=(const VorqWrapper&) = delete;
    ~VorqWrapper();

    // Each call adds to the transactions that the query ranges over.
    void SetTrans(const TViewBitset& views);
    void SetTrans(Vorq::TransSet set);
    // Each call adds a column. An aggregated column makes the result one row.
    void SetSelect(Vorq::Field field, Vorq::Aggregation aggregation = Vorq::Aggregation::kNone);
    void SetSorting(Vorq::Field field, Vorq::SortDir direction);
    // The query then stops at its first row.
    void SetExistsMode(bool on);

    // The condition that was made last is the query's.
    Vorq::Statement SetStatement(Vorq::Field field, Vorq::SelectOp op, uint32_t value);
    Vorq::Statement SetStatement(Vorq::Field field, Vorq::SelectOp op, bool value);
    Vorq::Statement SetStatement(Vorq::Field field, Vorq::SelectOp op, const DateType32& value);
    Vorq::Statement SetStatement(Vorq::Field field, Vorq::SelectOp op, Vorq::Field other);
    // For kIn, a list of numbers such as "(2,3,4)".
    Vorq::Statement SetStatement(Vorq::Field field, Vorq::SelectOp op, const char* value);
    Vorq::Statement SetStatement(Vorq::Statement left, Vorq::SelectOp op, Vorq::Statement right);

    Util::Status DoQuery();
    bool ResultExists() const;

    // Both return whether there is a current row.
    bool First();
    bool Next();

    // The current row's columns, counted from 0. One without a value reads as zero or empty.
    bool HasValue(int column) const;
    DateType32 GetDateType(int column) const;
    int32_t GetTransPtrType(int column) const;
    int32_t GetInt(int column) const;
    BalType GetBalType(int column) const;
    Util::TString GetString(int column) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
