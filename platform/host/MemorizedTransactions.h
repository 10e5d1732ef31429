// HostNames: the templates from which recurring transactions are entered.
#pragma once

#include "platform/host/Roster.h"

struct TEditRecord;

// A template, or a group of them.
class CMTrans : public CAbstractEdListElement {
public:
    explicit CMTrans(RecNum recNum = 0) : CAbstractEdListElement(ListType::kMemorizedTransactions, recNum) {}

    bool IsGroup() const;
    TViewType GetView() const;
    // The transaction that holds the template's contents.
    RecNum GetMasterRecNum() const;
    // Takes over the contents of that transaction as it has been edited.
    void ReplaceTrans(const TEditRecord* edit);
};

inline EdListTag* GetMTransListPtr() {
    return EdListTypeToList(ListType::kMemorizedTransactions);
}
