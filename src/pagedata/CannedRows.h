// Running one of the host's named queries and reading what it gives.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/host/Query.h"

enum class QueryOutcome { kDone, kMissing, kFailed };

// Reads the columns of a row from left to right. One that the row lacks reads as zero or empty.
class ColumnReader {
public:
    explicit ColumnReader(Vorq::Row& row) : m_row(row), m_column(row.First()) {}

    Util::TString Text();
    int32_t Int();
    bool Flag();
    void Skip() { Take(); }

private:
    const Vorq::Column* Take();

    Vorq::Row& m_row;
    const Vorq::Column* m_column;
};

struct QueryParameter {
    const char* name;
    Util::TString value;
};

// Hands each row to `readRow`, until that returns false. A query that withholds its result has failed.
QueryOutcome ReadCannedRows(const char* queryName, std::initializer_list<QueryParameter> parameters,
                            const std::function<bool(ColumnReader&)>& readRow);
