#pragma once

#include "platform/shared/TString.h"

// How far the company has come in the payment-methods interview, as kept in its value cache.
class ZQ_EXPORT KwsInProductDiscoveryState {
public:
    enum IpdEvent {
        kNewCompanyCreated = 1,
        kConsentedToInterview = 2,
        kDeclinedApplication = 6,
        kBeganApplication = 8,
    };

    static void UpdateGivenInternalEvent(IpdEvent event);

    // Both leave `text` as it is when nothing was saved.
    static void FillStringWithPaymentMethodsForServer(Util::TString& text);
    static void FillStringWithStartingPageForServer(Util::TString& text);

    static bool IsNewCompany();
};
