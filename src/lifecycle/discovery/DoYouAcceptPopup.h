// The pop-up that asks whether the company accepts cards or online payments.
#pragma once

#include "src/lifecycle/discovery/PEXDiscoveryOpportunity.h"

class ZQ_EXPORT DoYouAcceptPopup : public PEXDiscoveryOpportunity {};
