// What the component logged, asserted, tracked and showed.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Ops.h"

namespace standin {

// Thread-safe.
class Journal {
public:
    // kForm: what was done to a form's objects, one call an entry ("hide 5616", "ribbon
    // ProcessPaymentState=0", "position 5601 70,0 50x9" for x,y and width x height, "enable 910 columns
    // 1,10", "disable 910 footer 4"), with the form's id as the code; a host can see the order. Calls
    // that name an object or a table by its handle are journaled only for an open form.
    // kMenu: what was done to the menus and their constrictions, one call an entry ("register
    // PEXActive", "set PEXActive 1", "attach 2019 ZQOBPEXActive", "remove zqw:link_pex_account").
    // kRecord: what was written into a card-payment record, one field an entry ("SetNameOnCard M OKAFOR",
    // "Reset"), so that its order against the form's calls shows.
    // kWindow: how a legacy browser window was placed, one call an entry ("offset 10,20", "overlay 1").
    // kGateway: the properties that the component wrote into a gateway transaction object, by name.
    enum Kind { kLog, kAssertion, kUsage, kShown, kForm, kMenu, kRecord, kWindow, kGateway };

    struct Entry {
        Kind kind;
        std::string text;
        // A log line's level, an assertion's severity (0 for a failed check, which has none), a usage
        // event's id, a host message's number.
        int code = 0;
        std::string where;  // An assertion's function, with its signature.
    };

    void Add(Entry entry);
    void Clear();
    // For benchmarks and fuzzers, whose journal would grow without end.
    void StopRecording();

    // Oldest first.
    std::vector<Entry> Entries() const;
    std::vector<std::string> Texts(Kind kind) const;
    std::vector<std::string> Texts(Kind kind, int code) const;
    std::vector<std::string> Logs(Util::LogLevel level) const { return Texts(kLog, static_cast<int>(level)); }

    // Whether an entry of the kind contains the text.
    bool Has(Kind kind, std::string_view text) const;

private:
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    bool m_recording = true;
};

}  // namespace standin
