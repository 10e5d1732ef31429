// The receipts that reached the payment service through the bridge library. The upload fails for a file
// that cannot be read, and under the fault name "UpdatePaymentsReceiptToPayAPI".
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace standin {

// Thread-safe.
class ReceiptUploads {
public:
    struct Upload {
        std::string path;  // As the component gave it.
        std::string transactionId;
        std::string authId;
        std::string contents;
        std::thread::id thread;
    };

    void Add(Upload upload);
    // Oldest first.
    std::vector<Upload> All() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Upload> m_uploads;
};

}  // namespace standin
