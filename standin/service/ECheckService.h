// The payment service's e-check side: its own ledger, and its pages, which are the same in the app shell's
// plug-in, in its widget window and in the legacy browser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

struct ECheckService {
    struct Entry {
        std::string id;        // "EC1001" for the first entry, and so on.
        std::string customer;  // As the component sent it.
        int64_t cents = 0;
        bool voided = false;
    };

    // What happens on the next pages.
    enum Course {
        kCompleted,
        kClosed,   // The user closes the page at once.
        kRefused,  // The service refuses the e-check or the void.
        kVoided,   // The user voids the e-check on the page that takes it, or on its receipt.
    };

    Course course = kCompleted;
    std::vector<Entry> ledger;
};

}  // namespace standin
