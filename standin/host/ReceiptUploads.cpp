/*
 * Exports a receipt upload function that reads the file and records it, with its ids and the
 * calling thread, in the shared ReceiptUploads. A mutex guards the list, so uploads and readers
 * may be on different threads.
 */
#include "standin/host/ReceiptUploads.h"

#include <fstream>
#include <iterator>

#include "platform/host/HostBridge.h"
#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/Files.h"
#include "standin/windows/Loader.h"

namespace standin {
namespace {

bool UploadReceipt(BSTR path, BSTR transactionId, BSTR authId) {
    if (Fails("UpdatePaymentsReceiptToPayAPI")) return false;
    std::ifstream file(NativePath(Narrow(path)), std::ios::binary);
    if (!file) return false;
    // The contents are read now, so the record holds even if the file is later changed or deleted.
    The<ReceiptUploads>().Add({Narrow(path), Narrow(transactionId), Narrow(authId),
                               std::string(std::istreambuf_iterator<char>(file), {}),
                               std::this_thread::get_id()});
    return true;
}

const LibraryExport kExport(HostBridge::kLibrary, "UpdatePaymentsReceiptToPayAPI", UploadReceipt);

}  // namespace

void ReceiptUploads::Add(Upload upload) {
    const std::lock_guard lock(m_mutex);
    m_uploads.push_back(std::move(upload));
}

// Returns a copy made under the lock, which the caller can walk while uploads go on.
std::vector<ReceiptUploads::Upload> ReceiptUploads::All() const {
    const std::lock_guard lock(m_mutex);
    return m_uploads;
}

}  // namespace standin
