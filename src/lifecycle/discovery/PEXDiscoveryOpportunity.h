// What the discovery pop-ups on the sales forms have in common.
#pragma once

#include "platform/windows/Types.h"

class ZQ_EXPORT PEXDiscoveryOpportunity {
public:
    bool companyAcceptsCreditCards();
};
