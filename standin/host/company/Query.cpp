// The query wrapper. Every transaction has one line here, its source line.
#include "platform/host/Query.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <variant>

#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Company.h"

using standin::Transaction;
using Vorq::Aggregation;
using Vorq::Field;
using Vorq::SelectOp;

namespace {

using Value = std::variant<std::monostate, int64_t, BalType, DateType32, std::string_view>;
using Condition = std::function<bool(const Transaction&)>;

bool IsNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

Value ValueOf(const Transaction& transaction, Field field) {
    const auto& card = transaction.card;
    switch (field) {
        case Field::kTxnDate:
        case Field::kLineDate:
        case Field::kCheckDate:
        case Field::kCheckLineDate:
        case Field::kDepositDate:
        case Field::kDepositLineDate: return transaction.date;
        case Field::kTxnRecNum:
        case Field::kLineTxnRecNum:
        case Field::kCheckLineTxnRecNum:
        case Field::kDepositLineTxnRecNum: return int64_t{transaction.recNum};
        case Field::kLineAmount:
        case Field::kCheckLineAmount:
        case Field::kDepositLineAmount: return transaction.amount;
        case Field::kCheckLineMemo:
        case Field::kDepositLineMemo: return std::string_view(transaction.memo);
        case Field::kTxnCreationTime: return int64_t{transaction.creationTime};
        case Field::kLineAccount: return int64_t{transaction.depositTo};
        case Field::kLineRecNum: return int64_t{transaction.targets.back()};
        case Field::kLineClearedStatus: return int64_t{transaction.cleared ? Vorq::kClearedStatus : 0};
        case Field::kLineIsSource: return int64_t{1};
        case Field::kLineCardRecord:
        case Field::kCardRecord: return card ? Value(int64_t{card->recNum}) : Value();
        case Field::kCardClientTransId: return card ? Value(card->clientTxnId.view()) : Value();
        case Field::kCardMerchantAccount: return card ? Value(card->merchantNumber.view()) : Value();
        case Field::kCheckLineBankAccount: return int64_t{transaction.account};
        case Field::kCheckLineExpenseAccount: return int64_t{transaction.expenseAccount};
        case Field::kPayMethodType:
            return static_cast<int64_t>(CPayMeth(transaction.paymentMethod).GetType());
        case Field::kStoredCardNumber: break;
    }
    return {};
}

bool Holds(const Value& left, SelectOp op, const Value& right) {
    if (IsNull(left) || left.index() != right.index()) return false;
    switch (op) {
        case SelectOp::kEqual: return left == right;
        case SelectOp::kNotEqual: return left != right;
        case SelectOp::kAtLeast: return left >= right;
        case SelectOp::kAtMost: return left <= right;
        default: return false;
    }
}

TViewType ViewOf(Vorq::TransSet set) {
    switch (set) {
        case Vorq::TransSet::kReceivedPayments: return TVIEW_PAYMENT;
        case Vorq::TransSet::kInvoices: return TVIEW_INVOICE;
        default: return TVIEW_SALES_RECEIPT;
    }
}

int64_t StoredCardNumbers() {
    const auto& customers = standin::The<standin::Company>().customers;
    int64_t count = 0;
    for (RecNum recNum = 1; recNum <= customers.Size(); ++recNum)
        if (const standin::Customer* customer = customers.Find(recNum))
            count += !customer->card.number.empty();
    return count;
}

Value Aggregate(const std::vector<const Transaction*>& rows, Field field, Aggregation aggregation) {
    if (aggregation == Aggregation::kCount)
        return field == Field::kStoredCardNumber ? StoredCardNumbers() : std::ssize(rows);
    Value result;
    for (const Transaction* row : rows) {
        const Value value = ValueOf(*row, field);
        if (IsNull(result))
            result = value;
        else if (aggregation == Aggregation::kSum)
            result = std::get<BalType>(result) + std::get<BalType>(value);
        else
            result = aggregation == Aggregation::kMinimum ? std::min(result, value) : std::max(result, value);
    }
    return result;
}

}  // namespace

struct VorqWrapper::State {
    struct Column {
        Field field;
        Aggregation aggregation;
    };

    Vorq::Statement Add(Condition condition) {
        conditions.push_back(std::move(condition));
        return static_cast<Vorq::Statement>(conditions.size() - 1);
    }
    Vorq::Statement Compare(Field field, SelectOp op, Value value) {
        return Add([=](const Transaction& row) { return Holds(ValueOf(row, field), op, value); });
    }
    bool Selects(const Transaction& row) const {
        return std::any_of(views.begin(), views.end(),
                           [&](const TViewBitset& set) { return set.Has(row.type); }) &&
               !row.nonPosting && (conditions.empty() || conditions.back()(row));
    }

    bool IsAggregate() const { return !columns.empty() && columns.front().aggregation != Aggregation::kNone; }
    size_t RowCount() const { return ran && IsAggregate() ? 1 : rows.size(); }
    Value At(int column) const {
        const Column& wanted = columns.at(column);
        return IsAggregate() ? Aggregate(rows, wanted.field, wanted.aggregation)
                             : ValueOf(*rows.at(position), wanted.field);
    }
    template <class Type>
    Type As(int column) const {
        const Value value = At(column);
        return IsNull(value) ? Type() : std::get<Type>(value);
    }

    std::vector<TViewBitset> views;
    std::vector<Column> columns;
    std::optional<Field> order;
    bool existsMode = false;
    std::vector<Condition> conditions;

    bool ran = false;
    std::vector<const Transaction*> rows;
    size_t position = 0;
};

VorqWrapper::VorqWrapper() : m_state(std::make_unique<State>()) {}
VorqWrapper::~VorqWrapper() = default;

void VorqWrapper::SetTrans(const TViewBitset& views) {
    m_state->views.push_back(views);
}
void VorqWrapper::SetTrans(Vorq::TransSet set) {
    SetTrans({ViewOf(set)});
}
void VorqWrapper::SetSelect(Field field, Aggregation aggregation) {
    m_state->columns.push_back({field, aggregation});
}
void VorqWrapper::SetSorting(Field field, Vorq::SortDir) {
    m_state->order = field;
}
void VorqWrapper::SetExistsMode(bool on) {
    m_state->existsMode = on;
}

Vorq::Statement VorqWrapper::SetStatement(Field field, SelectOp op, uint32_t value) {
    return m_state->Compare(field, op, int64_t{value});
}

Vorq::Statement VorqWrapper::SetStatement(Field field, SelectOp op, bool value) {
    return m_state->Compare(field, op, int64_t{value});
}

Vorq::Statement VorqWrapper::SetStatement(Field field, SelectOp op, const DateType32& value) {
    return m_state->Compare(field, op, value);
}

Vorq::Statement VorqWrapper::SetStatement(Field field, SelectOp op, Field other) {
    return m_state->Add(
        [=](const Transaction& row) { return Holds(ValueOf(row, field), op, ValueOf(row, other)); });
}

Vorq::Statement VorqWrapper::SetStatement(Field field, SelectOp op, const char* value) {
    std::vector<Util::TString> list;
    Util::TString(value).SplitTString("(,)", list);
    return m_state->Add([=](const Transaction& row) {
        const std::string number = std::to_string(std::get<int64_t>(ValueOf(row, field)));
        return op == SelectOp::kIn && std::find(list.begin(), list.end(), number) != list.end();
    });
}

Vorq::Statement VorqWrapper::SetStatement(Vorq::Statement left, SelectOp op, Vorq::Statement right) {
    const auto condition = [&](Vorq::Statement made) {
        return m_state->conditions.at(static_cast<size_t>(made));
    };
    return m_state->Add([op, first = condition(left), second = condition(right)](const Transaction& row) {
        return op == SelectOp::kAnd && first(row) && second(row);
    });
}

Util::Status VorqWrapper::DoQuery() {
    if (standin::Fails("VorqWrapper::DoQuery")) return {-1, "The query failed"};
    State& state = *m_state;
    for (const auto& [recNum, transaction] : standin::The<standin::Company>().transactions) {
        if (state.Selects(transaction)) state.rows.push_back(&transaction);
        if (state.existsMode && !state.rows.empty()) break;
    }
    const auto before = [&](const Transaction* a, const Transaction* b) {
        return ValueOf(*a, *state.order) < ValueOf(*b, *state.order);
    };
    if (state.order && !std::is_sorted(state.rows.begin(), state.rows.end(), before))
        std::stable_sort(state.rows.begin(), state.rows.end(), before);
    state.ran = true;
    return {};
}

bool VorqWrapper::ResultExists() const {
    return m_state->RowCount() > 0;
}

bool VorqWrapper::First() {
    m_state->position = 0;
    return ResultExists();
}

bool VorqWrapper::Next() {
    return ++m_state->position < m_state->RowCount();
}

bool VorqWrapper::HasValue(int column) const {
    return !IsNull(m_state->At(column));
}
DateType32 VorqWrapper::GetDateType(int column) const {
    return m_state->As<DateType32>(column);
}
int32_t VorqWrapper::GetTransPtrType(int column) const {
    return GetInt(column);
}
int32_t VorqWrapper::GetInt(int column) const {
    return static_cast<int32_t>(m_state->As<int64_t>(column));
}
BalType VorqWrapper::GetBalType(int column) const {
    return m_state->As<BalType>(column);
}
Util::TString VorqWrapper::GetString(int column) const {
    return m_state->As<std::string_view>(column);
}
