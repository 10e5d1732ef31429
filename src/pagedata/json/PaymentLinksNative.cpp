#include "src/pagedata/json/PaymentLinksNative.h"

#include <boost/property_tree/ptree.hpp>
#include <functional>

#include "platform/host/Configuration.h"
#include "platform/host/Permissions.h"
#include "platform/host/Preferences.h"
#include "platform/shared/Numbers.h"
#include "src/pagedata/Lists.h"
#include "src/pagedata/PageText.h"
#include "src/pagedata/json/JsonReply.h"
#include "src/pagedata/json/Searches.h"
#include "src/support/Format.h"
#include "src/support/Json.h"
#include "src/support/Log.h"
#include "src/support/PexUtils.h"
#include "src/support/WriteLock.h"

using Util::TString;

namespace PaymentLinksNative {
namespace {

// Persisted, as "day/month/year".
constexpr const char* kLastLinkPreference = "LAST_PAYMENT_LINK_SENT_DATE";

void LogErrorCode(const char* code) {
    ZQ_LOG_ERROR("PLINK: Payment link errorcode=%s", code);
}

HRESULT SetErrorResponse(JsonObject& reply, const char* code, HRESULT result = E_FAIL) {
    reply.Text("status", "error").Text("errorcode", code);
    LogErrorCode(code);
    return result;
}

void Trace(const char* step, const char* member) {
    ZQ_LOG_TRACE("PLINK::%s PaymentLinksNative::%s", step, member);
}

using ReplyWriter = std::function<HRESULT(JsonObject&)>;

// Turns any exception into the error reply.
HRESULT WriteReply(TString& reply, const ReplyWriter& write) {
    JsonObject object;
    HRESULT result;
    try {
        result = write(object);
    } catch (...) {
        result = SetErrorResponse(object, "ERROR_UNKNOWN_EXCEPTION");
    }
    reply = object.ToText();
    return result;
}

HRESULT Answer(const char* member, TString& reply, const ReplyWriter& write) {
    Trace("Entering", member);
    const HRESULT result = WriteReply(reply, write);
    Trace("Exiting", member);
    return result;
}

JsonObject NameRow(const QualifiedName& name) {
    return JsonObject().Text("displayName", name.view());
}

JsonObject& BuildCustomerInfoJson(JsonObject& reply, const CName& customer) {
    const int32_t methods = customer.GetPaymentMethodsCode();
    return reply.Object(
        "CustomerInfo",
        NameRow(QualifiedName(customer))
            .Text("emailId", customer.GetEmail())
            .Text("emailIdCC", customer.GetEmailCC())
            .Number("customerID", static_cast<int32_t>(customer.GetRecNum()))
            .Text("customerListId", ListId(customer))
            .Text("paymentOptions", methods == 0 ? CompanyPaymentOptions() : PaymentMethodsToText(methods)));
}

HRESULT SetCustomerResponse(JsonObject& reply, const CName& customer) {
    BuildCustomerInfoJson(reply, customer).Text("status", "success");
    return S_OK;
}

bool MayAddCustomers() {
    return ListPermissionAvailable(static_cast<int32_t>(ListType::kNames), EdListViewIter::kCustomers,
                                   ListAction::kAdd, CName(), /*showMessage=*/false, 0);
}

HRESULT FillAndSave(CName& customer, const std::string& name, const std::string& email) {
    constexpr size_t kMaxEmailLength = 1023;
    HRESULT result = customer.SetName(name.c_str());
    if (SUCCEEDED(result)) result = customer.SetType(NameType::kCustomer);
    if (SUCCEEDED(result) && !email.empty())
        result = customer.SetEmail(email.substr(0, kMaxEmailLength).c_str());
    if (SUCCEEDED(result)) result = customer.Validate();
    if (FAILED(result)) return result;

    const ListLock listLock(customer.GetList());
    return listLock && customer.Save() == 1 ? S_OK : E_FAIL;
}

HRESULT AddCustomer(const std::string& name, const std::string& email, RecNum& added) {
    CName customer(kNewRecNum);
    const WriteLock lock(customer);
    if (!lock) return E_FAIL;
    const HRESULT result = FillAndSave(customer, name, email);
    if (SUCCEEDED(result))
        added = customer.GetRecNum();
    else
        customer.ClearNeedsToBeWritten();
    return result;
}

HRESULT CreateFromInput(const JsonTree& input, JsonObject& reply) {
    std::string name;
    std::string email;
    GetJsonPathValue(input, "name", name);
    GetJsonPathValue(input, "email", email);
    if (name.empty()) return SetErrorResponse(reply, "ERROR_NAME_MISSING");

    RecNum added = 0;
    const HRESULT result = AddCustomer(name, email, added);
    if (SUCCEEDED(result)) return SetCustomerResponse(reply, CName(added));
    const bool duplicate = result == kDuplicateElementName;
    return SetErrorResponse(reply, duplicate ? "ERROR_DUPLICATE_NAME" : "ERROR_CUSTOMER_CREATION_FAILED",
                            result);
}

// 0 when the id is malformed or names nothing.
RecNum GetInternalRecNumFromListID(const TString& listId, EdListTag* list, int32_t& creationTime) {
    if (!ZQ_VERIFY_AS(list, "pEdList != NULL")) {
        ZQ_LOG_ERROR("GetInternalRecNumFromListID - NULL value for pEdList.");
        return 0;
    }
    const IdParts parts = ReadIdParts(listId);
    if (!ZQ_VERIFY_AS(parts.pieces == 2, "numTokens == 2") || !parts.complete) {
        ZQ_LOG_ERROR("GetInternalRecNumFromListID - Incorrect format.");
        return 0;
    }
    creationTime = parts.creationTime;
    RecNum recNum = 0;
    CAbstractEdListElement::ExportableIDToRecNum(list, parts.number, recNum);
    return recNum;
}

// Unlike the other customer search, this one ends at an exact match and at the limit.
JsonRows MatchingCustomers(const TString& query, int32_t limit, bool includeJobs) {
    EdListViewIter view = CustomerView(EdListViewIter::kActiveOnly);
    if (limit == 0) limit = view.GetTotal();
    JsonRows rows;
    int32_t count = 0;
    CName customer;
    for (view.First(customer); customer.IsValid(); view.Next(customer)) {
        if (!includeJobs && customer.IsJob()) continue;
        const QualifiedName name(customer);
        const NameMatch match = query.IsEmpty() ? NameMatch::kPartial : MatchName(name.c_str(), query);
        if (match == NameMatch::kExact) {
            rows.Prepend(JsonRows(NameRow(name)));
            break;
        }
        if (match == NameMatch::kPartial && (query.IsEmpty() || count < limit)) {
            rows.Append(NameRow(name));
            ++count;
        }
        if (count >= limit) break;
    }
    return rows;
}

// Takes a number of at most `width` characters off the front of `text`, and then `separator`.
std::optional<int64_t> TakeField(std::string_view& text, size_t width, std::string_view separator) {
    std::string_view field = text.substr(0, width);
    const size_t available = field.size();
    const std::optional<int64_t> number = TakeInteger(field);
    text.remove_prefix(available - field.size());
    if (!text.starts_with(separator)) return std::nullopt;
    text.remove_prefix(separator.size());
    return number;
}

}  // namespace

HRESULT CreateCustomerJson(TString& reply, const TString& json) {
    Trace("Entering", __func__);
    bool refused = false;
    const HRESULT result = WriteReply(reply, [&](JsonObject& object) {
        const auto refuse = [&](const char* code) {
            refused = true;
            return SetErrorResponse(object, code);
        };
        if (!MayAddCustomers()) return refuse("ERROR_CUSTOMER_CREATE_PERMISSION");
        JsonTree input;
        if (FAILED(ParseJsonText(input, json))) return refuse("ERROR_INVALID_INPUT");
        return CreateFromInput(input, object);
    });
    if (!refused) Trace("Exiting", __func__);
    return result;
}

HRESULT GetAllZQCustomerNamesJson(TString& reply, int start, int count) {
    return Answer(__func__, reply, [&](JsonObject& object) {
        JsonRows rows;
        const PageSummary summary =
            ReadPage<CName>(CustomerView(EdListViewIter::kActiveOnly), {start, count},
                            [&](const CName& customer) { rows.Append(NameRow(QualifiedName(customer))); });
        WritePageSummary(object, summary);
        object.Array("CustomerBatchResp", std::move(rows));
        return S_OK;
    });
}

HRESULT GetZQCustomersInfo(TString& reply, const TString& customerName) {
    return Answer(__func__, reply, [&](JsonObject& object) {
        const std::optional<CName> customer = FindCustomer(customerName);
        return customer ? SetCustomerResponse(object, *customer)
                        : SetErrorResponse(object, "ERROR_CUSTOMER_NOT_FOUND");
    });
}

HRESULT GetCustomerInfoByListIds(TString& reply, const TString& json) {
    return Answer(__func__, reply, [&](JsonObject& object) {
        JsonTree input;
        if (FAILED(ParseJsonText(input, json))) return SetErrorResponse(object, "ERROR_INVALID_INPUT");

        JsonRows rows;
        bool metStaleId = false;
        // Without the key this throws, and the page gets the reply for an exception.
        for (const auto& [key, id] : input.Root().get_child("CustomerListIds")) {
            int32_t created = 0;
            const CName cust(
                GetInternalRecNumFromListID(id.data(), EdListTypeToList(ListType::kNames), created));
            if (cust.GetRecNum() == 0 || !ZQ_VERIFY(cust.IsValid())) continue;
            JsonObject row;
            if (cust.GetTimeStamp() == created)
                rows.Append(BuildCustomerInfoJson(row, cust));
            else
                metStaleId = true;
        }
        object.Text("status", "success").Array("CustomerListIdsResp", std::move(rows));
        if (metStaleId) LogErrorCode("ERROR_CUSTOMER_ID_CREATE_TIME_STAMP");
        return S_OK;
    });
}

HRESULT SearchCustomersName(TString& reply, const TString& query, int limit, bool includeJobs) {
    return Answer(__func__, reply, [&](JsonObject& object) {
        object.Array("CustomerSearchResp", MatchingCustomers(query, limit, includeJobs));
        return S_OK;
    });
}

TString CompanyPaymentOptions() {
    const PrefsTag* preferences = PrefGetPrefHandle();
    return PaymentMethodsToText(preferences
                                    ? MapPaymentMethodsCode(preferences->GetEInvoiceCompanyPaymentOption())
                                    : PaymentMethodsCode::kDisabled);
}

HRESULT SetLastPaymentLinkSentDate() {
    const DateType32 today = GetSystemDate();
    const TString text = Format("%.2d/%.2d/%.4d", today.GetDay(), today.GetMonth(), today.GetYear());
    return DBPreferences::SetCompanyDBPreference(kLastLinkPreference, text).Succeeded() ? S_OK : E_FAIL;
}

DateType32 GetLastPaymentLinkSentDate() {
    TString stored;
    if (DBPreferences::GetCompanyDBPreference(kLastLinkPreference, stored).Failed() || stored.IsEmpty())
        return {};

    std::string_view text = stored;
    const auto day = static_cast<int>(TakeField(text, 2, "/").value_or(0));
    const auto month = static_cast<int>(TakeField(text, 2, "/").value_or(0));
    const auto year = static_cast<int>(TakeField(text, 4, "").value_or(0));
    if (day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= 2000) return {month, day, year};
    LogErrorCode("ERROR_INVALID_DATE");
    return {};
}

}  // namespace PaymentLinksNative
