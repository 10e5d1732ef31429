#include "platform/host/MemorizedTransactions.h"

#include "standin/World.h"
#include "standin/host/Company.h"

using standin::Company;
using standin::The;

RecNum CMTrans::GetMasterRecNum() const {
    return standin::List<standin::MemorizedTransaction>::Shown(*this).master;
}

bool CMTrans::IsGroup() const {
    return GetMasterRecNum() == 0;
}

TViewType CMTrans::GetView() const {
    const auto& transactions = The<Company>().transactions;
    const auto master = transactions.find(GetMasterRecNum());
    return master == transactions.end() ? TVIEW_ANY : master->second.type;
}

void CMTrans::ReplaceTrans(const TEditRecord* edit) {
    The<Company>().transactions[GetMasterRecNum()] = Company::Working(*edit->transaction);
}
