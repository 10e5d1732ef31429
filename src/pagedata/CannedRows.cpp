#include "src/pagedata/CannedRows.h"

#include <utility>

const Vorq::Column* ColumnReader::Take() {
    return m_column ? std::exchange(m_column, m_row.Next()) : nullptr;
}

Util::TString ColumnReader::Text() {
    const Vorq::Column* column = Take();
    return column ? column->GetString() : Util::TString();
}

int32_t ColumnReader::Int() {
    const Vorq::Column* column = Take();
    return column ? column->GetInt() : 0;
}

bool ColumnReader::Flag() {
    const Vorq::Column* column = Take();
    return column && column->GetBool();
}

QueryOutcome ReadCannedRows(const char* queryName, std::initializer_list<QueryParameter> parameters,
                            const std::function<bool(ColumnReader&)>& readRow) {
    const std::unique_ptr<Vorq::CannedQuery> query =
        Vorq::VorqFactory::GetVorqCannedObject(nullptr, queryName);
    if (!query) return QueryOutcome::kMissing;
    for (const QueryParameter& parameter : parameters)
        query->SetParameter(parameter.name, parameter.value);

    std::unique_ptr<Vorq::ResultSet> rows;
    if (query->ExecuteQuery().Failed() || query->GetResultSet(rows).Failed()) return QueryOutcome::kFailed;
    for (Vorq::Row* row = rows ? rows->First() : nullptr; row; row = rows->Next()) {
        ColumnReader columns(*row);
        if (!readRow(columns)) break;
    }
    return QueryOutcome::kDone;
}
