// The host's named queries.
#include <algorithm>
#include <functional>
#include <map>
#include <variant>

#include "platform/host/Query.h"
#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/Company.h"

namespace standin {
namespace {

// A value becomes text only when it is asked for, as in a database cursor.
class Cell final : public Vorq::Column {
public:
    Cell(int64_t number) : m_value(number) {}
    Cell(const DateType32& date) : m_value(date) {}
    Cell(const BalType& amount) : m_value(amount) {}
    Cell(std::string_view text) : m_value(text) {}

    Util::TString GetString() const override {
        if (const auto* date = std::get_if<DateType32>(&m_value))
            return Printf("%.4d-%.2d-%.2d", date->GetYear(), date->GetMonth(), date->GetDay());
        if (const auto* amount = std::get_if<BalType>(&m_value)) {
            char text[kMoneyTextSize];
            Money2Str(text, *amount, 0);
            return text;
        }
        return std::get<std::string_view>(m_value);
    }
    int32_t GetInt() const override { return static_cast<int32_t>(std::get<int64_t>(m_value)); }
    bool GetBool() const override { return GetInt() != 0; }

private:
    std::variant<int64_t, DateType32, BalType, std::string_view> m_value;
};

using Cells = std::vector<Cell>;
using Parameters = std::map<std::string, std::string>;

struct Answer {
    size_t rows = 0;
    std::function<void(size_t row, Cells&)> fill;
};

class Cursor final : public Vorq::ResultSet {
public:
    explicit Cursor(const Answer& answer) : m_answer(answer) {}

    Vorq::Row* First() override { return MoveTo(0); }
    Vorq::Row* Next() override { return MoveTo(m_position + 1); }

private:
    struct Row final : Vorq::Row {
        const Vorq::Column* First() override {
            next = 0;
            return Next();
        }
        const Vorq::Column* Next() override { return next < cells.size() ? &cells[next++] : nullptr; }

        Cells cells;
        size_t next = 0;
    };

    Vorq::Row* MoveTo(size_t position) {
        m_position = position;
        if (position >= m_answer.rows) return nullptr;
        m_answer.fill(position, m_row.cells);
        return &m_row;
    }

    const Answer& m_answer;
    size_t m_position = 0;
    Row m_row;
};

class Query final : public Vorq::CannedQuery {
public:
    using Definition = Answer (*)(Parameters&);

    explicit Query(Definition definition) : m_definition(definition) {}

    Util::Status SetParameter(const Util::TString& name, const Util::TString& value) override {
        m_parameters[name.str()] = value.str();
        return {};
    }
    Util::Status ExecuteQuery() override {
        if (Fails("Vorq::CannedQuery::ExecuteQuery")) return {-1, "The query failed"};
        m_answer = m_definition(m_parameters);
        return {};
    }
    Util::Status GetResultSet(std::unique_ptr<Vorq::ResultSet>& rows) override {
        if (Fails("Vorq::CannedQuery::GetResultSet")) return {-1, "The query has no result"};
        rows = std::make_unique<Cursor>(m_answer);
        return {};
    }

private:
    Definition m_definition;
    Parameters m_parameters;
    Answer m_answer;
};

using Transactions = std::vector<const Transaction*>;

// By record number.
Transactions Dated(const std::string& from, const std::string& until,
                   const std::function<bool(const Transaction&)>& wanted) {
    const DateType32 first = StringToDate(from.c_str());
    const DateType32 last = StringToDate(until.c_str());
    Transactions found;
    for (const auto& [recNum, transaction] : The<Company>().transactions)
        if (transaction.date >= first && transaction.date <= last && wanted(transaction))
            found.push_back(&transaction);
    return found;
}

Answer RowFor(Transactions transactions, void (*fill)(const Transaction&, Cells&)) {
    const size_t rows = transactions.size();
    return {rows,
            [fill, found = std::move(transactions)](size_t row, Cells& cells) { fill(*found[row], cells); }};
}

// The last name that the customer had, also after it was deleted.
std::string_view CustomerOf(const Transaction& transaction) {
    const EdListRow* row = The<Company>().customers.RowAt(transaction.customer);
    return row ? row->Describe().name : "";
}

// Card payments and electronic checks, oldest first.
template <bool kCleared>
Answer Payments(Parameters& parameters) {
    const std::string& account = parameters["paramUndepositedAccountId"];
    if (parameters["paramClearedType"] != std::to_string(Vorq::kClearedStatus)) return {};
    Transactions found = Dated(parameters["paramTransactionDate"], parameters["paramTransactionEndDate"],
                               [&](const Transaction& payment) {
                                   return payment.cleared == kCleared && !payment.nonPosting &&
                                          (payment.card || !payment.ePaymentTxnId.IsEmpty()) &&
                                          std::to_string(payment.depositTo) == account;
                               });
    const auto older = [](const Transaction* a, const Transaction* b) { return a->date < b->date; };
    if (!std::is_sorted(found.begin(), found.end(), older))
        std::stable_sort(found.begin(), found.end(), older);

    return RowFor(std::move(found), [](const Transaction& payment, Cells& cells) {
        const bool byCard = payment.ePaymentTxnId.IsEmpty();
        cells = {
            payment.date,
            payment.recNum,
            byCard ? payment.card->transactionId.view() : payment.ePaymentTxnId.view(),
            payment.creationTime,
            payment.targets.back(),
            payment.cleared,
            byCard ? payment.card->merchantNumber.view() : std::string_view(payment.merchantAccountNumber),
            payment.customer,
            CustomerOf(payment),
            payment.amount};
    });
}

Answer EInvoices(Parameters& parameters) {
    return RowFor(Dated(parameters["paramEInvoiceStartDate"], parameters["paramEInvoiceEndDate"],
                        [](const Transaction& invoice) { return invoice.eInvoiced; }),
                  [](const Transaction& invoice, Cells& cells) {
                      cells = {invoice.recNum,
                               invoice.date,
                               invoice.dueDate,
                               invoice.creationTime,
                               invoice.customer,
                               CustomerOf(invoice),
                               invoice.amount,
                               invoice.paid ? BalType() : invoice.amount,
                               std::string_view(invoice.memo),
                               invoice.paid};
                  });
}

Answer ECheckCount(Parameters&) {
    const auto& transactions = The<Company>().transactions;
    const int64_t count = std::count_if(transactions.begin(), transactions.end(), [](const auto& entry) {
        return CPayMeth(entry.second.paymentMethod).GetType() == PayMethod::kECheck;
    });
    return {1, [count](size_t, Cells& cells) { cells = {count}; }};
}

constexpr std::pair<std::string_view, Query::Definition> kQueries[] = {
    {"GetReconPaymentDataForUnclearedTxn", Payments<false>},
    {"GetReconPaymentDataForClearedTxn", Payments<true>},
    {"GetEinvoicedTransactionsForRecon", EInvoices},
    {"GetECheckTransactionCount", ECheckCount},
};

}  // namespace
}  // namespace standin

std::unique_ptr<Vorq::CannedQuery> Vorq::VorqFactory::GetVorqCannedObject(DBTransaction*, const char* name) {
    if (standin::Fails("Vorq::VorqFactory::GetVorqCannedObject")) return nullptr;
    for (const auto& [known, definition] : standin::kQueries)
        if (known == name) return std::make_unique<standin::Query>(definition);
    return nullptr;
}
