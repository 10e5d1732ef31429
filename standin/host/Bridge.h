// The bridge library's sign-in, configuration and calls into pages. Each export passes the fault switch
// under its own name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace standin {

struct Bridge {
    struct Script {
        std::string browserInstanceId;
        std::string text;
    };
    struct FundingRequest {
        std::string source;
        std::string track;
        std::string loanType;
    };

    bool acceptsSignIn = true;
    int signIns = 0;  // Attempts, accepted or not.

    // By "group/key", such as "PEX/PEXTXNURL".
    std::map<std::string, std::string> addresses;

    std::vector<Script> scripts;
    std::vector<FundingRequest> fundingRequests;
};

}  // namespace standin
