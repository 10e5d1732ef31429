// The host's side of the transaction forms. standin/zqhost/SalesForms.h gives them their hooks.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/Commands.h"
#include "platform/host/EntryForms.h"
#include "platform/host/Menus.h"

namespace standin {

struct EntryForms {
    // A request to open a transaction form.
    struct Request {
        int32_t view = 0;
        int16_t code = 0;  // 0 for CReceivePaymentsForm::EditCommand.
        int32_t recordNumber = 0;
        CArguments arguments;
    };

    struct AuditEntry {
        std::string customer;
        std::string cardNumber;

        friend bool operator==(const AuditEntry&, const AuditEntry&) = default;
    };

    struct MenuItem {
        int16_t id;
        std::string text;
        bool enabled = true;
    };

    // The User's answer to this number is the record number of the authorisation that he picks.
    static constexpr int kAuthorizationsDialog = 5750;

    std::vector<MenuItem> editMenu = {{EditMenuItem::kTransaction}, {EditMenuItem::kVoid}};
    std::map<int16_t, bool> menuCommands;  // Whether each is enabled; absent until the component says.
    std::vector<Request> requests;
    // Opens the form, for whoever wants one.
    std::function<void(const Request&)> onRequest;
    std::vector<AuditEntry> auditTrail;
    bool instantFundingEligible = false;
    bool rebillMerchant = false;
};

}  // namespace standin
