// What the files of PaymentServicesCDS share.
#pragma once

#include "platform/host/Date.h"

// The host asks for these names, and the usage report sends them: the spelling must stay.
namespace ContextName {
inline constexpr const char* kCardSales = "CreditCardSale";
inline constexpr const char* kCardSaleCount = "CreditCardSaleNumTxn";
inline constexpr const char* kAverageCardSale = "CreditCardSaleAvgAmt";
inline constexpr const char* kLargestCardSale = "CreditCardSaleMaxAmt";
inline constexpr const char* kMonthlyCardSales = "CreditCardSaleMonthlyAverage";
inline constexpr const char* kFirstCardSale = "CCStartDate";
inline constexpr const char* kRecentInvoices = "Invoices90Days";
inline constexpr const char* kRecentSalesReceipts = "SalesReceipts90Days";
inline constexpr const char* kAcceptsCards = "AcceptsCreditCard";
inline constexpr const char* kHasPaaf = "UserHasPaaf";
inline constexpr const char* kPaafState = "PaafState";
inline constexpr const char* kSpaStatus = "UserSPAStatus";
inline constexpr const char* kFtuComplete = "FTUComplete";
}  // namespace ContextName

// yyyymmdd
inline int32_t DateAsNumber(const DateType32& date) {
    return date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay();
}
