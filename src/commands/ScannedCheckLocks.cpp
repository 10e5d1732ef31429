/*
 * Holds the transactions of scanned checks write-locked from one command of the page to the next.
 * Both commands take the same path: the arguments are read into a Request, Answer fetches the
 * lists from the bridge if they are not inline, a worker handles the checks one by one, and the
 * offsets that failed go back through the bridge. The open transactions wait in
 * gScannedCheckLocks, so an update can save only what the last lock request left there. LockChecks
 * empties that map before it starts, and UpdateChecks empties it when it ends.
 */
#include "src/commands/ScannedCheckLocks.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_set>

#include "src/commands/Arguments.h"
#include "src/commands/CheckScanningBridge.h"
#include "src/commands/DelimitedLists.h"
#include "src/module/Module.h"
#include "src/support/Log.h"
#include "src/support/ProcessState.h"
#include "src/support/Transactions.h"

namespace {

using Offset = uint32_t;

// Ordered by offset, which is what makes the list from ReleaseScannedCheckLocks ascending.
ProcessState<std::map<Offset, TransactionRef>> gScannedCheckLocks;

// Names each offset once, in the order in which they were added.
class OffsetReply {
public:
    // A repeated offset is dropped: adding 4, 4 and 7 gives "4,7".
    void Add(Offset offset) {
        if (m_named.insert(offset).second) Append(std::to_string(offset));
    }
    // For offsets that cannot be in the reply yet.
    void Append(std::string_view list) {
        // The comma goes in only between two texts that are not empty, so appending an empty list
        // leaves no trailing comma. Appended offsets are not remembered in m_named.
        if (!m_text.empty() && !list.empty()) m_text += ',';
        m_text += list;
    }
    const std::string& Text() const { return m_text; }

private:
    std::unordered_set<Offset> m_named;
    std::string m_text;
};

// Two lists of one length: the checks, and for each a record number or a service id.
struct Request {
    Util::TString delimiters;
    bool isInline = false;
    Util::TString offsets;
    Util::TString values;
};

bool ReadRequestHead(const CArguments& arguments, Request& request) {
    return GetRequired(arguments, "ListDelimiters", request.delimiters) &&
           GetRequired(arguments, "ArgsInline", request.isInline);
}

std::optional<Request> ReadLockRequest(const CArguments& arguments) {
    Request request;
    if (!ReadRequestHead(arguments, request)) return std::nullopt;
    // The lists are required only when they come inline; otherwise Answer fetches them later.
    if (request.isInline && !(GetRequired(arguments, "ZQTxnRecNums", request.values) &&
                              GetRequired(arguments, "CheckListOffsets", request.offsets)))
        return std::nullopt;
    return request;
}

bool GetListOrEmpty(const CArguments& arguments, const char* key, Util::TString& list) {
    if (!GetRequired(arguments, key, list)) return false;
    // The word "empty", in upper or lower case, stands for a list without items.
    if (list.Equals("empty", Util::kIgnoreCase)) list.TStringEmpty();
    return true;
}

std::optional<Request> ReadUpdateRequest(const CArguments& arguments) {
    Request request;
    if (!ReadRequestHead(arguments, request)) return std::nullopt;
    if (request.isInline && !(GetListOrEmpty(arguments, "CheckListOffsets", request.offsets) &&
                              GetListOrEmpty(arguments, "KWSTxnIds", request.values)))
        return std::nullopt;
    return request;
}

// Lists too long for a command's arguments wait in the bridge.
bool FetchLists(IPageBridgeTool& bridge, Request& request) {
    HRESULT result = ReadBridgeList(bridge, &IPageBridgeTool::GetCheckListValues, request.values);
    // The second list is read only if the first arrived. After a failure the caller drops the
    // whole request, so a half-filled one is not used.
    if (SUCCEEDED(result))
        result = ReadBridgeList(bridge, &IPageBridgeTool::GetCheckListOffsets, request.offsets);
    if (FAILED(result)) ReportBridgeFailure(result);
    return SUCCEEDED(result);
}

// Has `work` answer the request. One that could not be read reaches it with empty lists.
HRESULT Answer(std::optional<Request> request, OffsetReply (*work)(const Request&)) {
    // The bridge comes first because the reply has to go through it. If it cannot be created, no
    // work is done and the locks of an earlier request stay as they are.
    ComPtr<IPageBridgeTool> bridge;
    try {
        bridge = CreateCheckScanningBridge();
    } catch (const _com_error& error) {
        ZQ_LOG_ERROR("Unable to get IPageBridgeTool interface - hr = 0x%X",
                     static_cast<uint32_t>(error.Error()));
        return error.Error();
    }
    // Even with an empty request the work must run: LockChecks still gives up the old locks, and
    // UpdateChecks releases what is locked and reports it as unsaved.
    if (request && !request->isInline && !FetchLists(*bridge, *request)) request.reset();
    const OffsetReply reply = work(request.value_or(Request()));
    return bridge->SetCheckListResult(_bstr_t(reply.Text()).Get());
}

bool SplitNumbers(const Request& request, const Util::TString& list, std::vector<uint32_t>& numbers) {
    return SUCCEEDED(ConvertUnsignedLongsInStringToVector(list, request.delimiters, numbers));
}

// Stops at the first step that fails. An offset that is already in the map gives false too, and
// the transaction opened for it is let go with the local reference.
bool Lock(Offset offset, RecNum recNum) {
    TransactionRef transaction;
    LockReturnInfoType info;
    return SUCCEEDED(OpenTransaction(recNum, transaction)) && transaction &&
           SUCCEEDED(transaction->AcquireWriteLock(&info)) &&
           gScannedCheckLocks->try_emplace(offset, std::move(transaction)).second;
}

OffsetReply LockChecks(const Request& request) {
    // Without this, an offset left from the request before would make try_emplace fail for the new
    // one.
    ReleaseScannedCheckLocks();
    std::vector<Offset> offsets;
    std::vector<RecNum> recNums;
    // The offsets are split first so that they can be reported even when the rest is malformed.
    // Offsets 1, 2 and 3 with only two record numbers lock nothing and give "1,2,3".
    const bool wellFormed = SplitNumbers(request, request.offsets, offsets) &&
                            SplitNumbers(request, request.values, recNums) &&
                            offsets.size() == recNums.size();
    OffsetReply failed;
    for (size_t i = 0; i < offsets.size(); ++i)
        if (!wellFormed || !Lock(offsets[i], recNums[i])) failed.Add(offsets[i]);
    return failed;
}

// Gives up the check's lock, whatever the outcome.
bool Save(Offset offset, const Util::TString& serviceId) {
    // Taking the entry out of the map makes this function its owner, so every return lets the
    // transaction go. An offset without a lock gives an empty node.
    const auto locked = gScannedCheckLocks->extract(offset);
    if (!locked) return false;
    CTransaction& transaction = *locked.mapped();
    return SUCCEEDED(transaction.SetEPaymentTxnID(serviceId)) &&
           SUCCEEDED(transaction.SetPaymentEntryType(PET_SCANNED)) && SUCCEEDED(transaction.Save());
}

OffsetReply UpdateChecks(const Request& request) {
    std::vector<Util::TString> serviceIds;
    ConvertSubStringsInStringToVector(request.values, request.delimiters, serviceIds);
    std::vector<Offset> offsets;
    const bool wellFormed =
        SplitNumbers(request, request.offsets, offsets) && offsets.size() == serviceIds.size();

    // A check that is still locked afterwards is reported with those that are released.
    OffsetReply unsaved;
    // A malformed request saves nothing, and this loop then names only the offsets that hold no
    // lock. With 1 and 2 locked and a malformed request for 2 and 5, it adds 5, the release below
    // appends "1,2", and the page gets "5,1,2".
    for (size_t i = 0; i < offsets.size(); ++i) {
        const bool failed =
            wellFormed ? !Save(offsets[i], serviceIds[i]) : !gScannedCheckLocks->contains(offsets[i]);
        if (failed) unsaved.Add(offsets[i]);
    }
    // Save has removed from the map each offset it tried, so none of those can be appended a
    // second time.
    unsaved.Append(ReleaseScannedCheckLocks());
    return unsaved;
}

}  // namespace

Util::TString ReleaseScannedCheckLocks() {
    OffsetReply released;
    // The map is emptied before the loop starts; the old contents live until the loop is done.
    for (const auto& [offset, transaction] : std::exchange(*gScannedCheckLocks, {}))
        released.Add(offset);
    return released.Text();
}

CLockZQTxnsForScannedChecks::CLockZQTxnsForScannedChecks()
    : ZQCommand(GetPEXInstance(), "lock_zq_txns_for_scanned_checks") {}

CLockZQTxnsForScannedChecks::~CLockZQTxnsForScannedChecks() {
    gScannedCheckLocks->clear();
}

HRESULT CLockZQTxnsForScannedChecks::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    return Answer(ReadLockRequest(arguments), LockChecks);
}

CUpdateZQTxnsForScannedChecks::CUpdateZQTxnsForScannedChecks()
    : ZQCommand(GetPEXInstance(), "update_zq_txns_for_scanned_checks") {}

HRESULT CUpdateZQTxnsForScannedChecks::Execute(const CArguments& arguments, const ZQCommandMap*) const {
    return Answer(ReadUpdateRequest(arguments), UpdateChecks);
}
