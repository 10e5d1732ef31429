// How far the company has come in the payment-methods interview, and what it answered there.
#pragma once

#include "platform/host/Commands.h"

// The state lives in the company-wide value cache. Without that cache nothing is written, a flag reads
// as false, and a text that is to be filled stays as it is, as it does when nothing was stored.
class ZQ_EXPORT KwsInProductDiscoveryState {
public:
    // The interview page sends these numbers.
    enum IpdEvent : int32_t {
        kNewCompanyCreated = 1,
        kConsentedToInterview = 2,
        kGotPaymentCategories = 3,
        kGotNoPaymentCategories = 4,
        kAskedForDetails = 5,
        kDeclinedApplication = 6,
        kDelayedApplication = 7,
        kBeganApplication = 8,
        kSaveSelections = 9,
        kSavePage = 10,
        kNoEvent = 11,
    };
    enum IpdDetailsCategory : int32_t { kFees = 1, kWorkflow = 2, kNoDetails = 3 };

    // Each ignores the events that only the other side can know of.
    static void UpdateGivenIncomingEvent(const CArguments& arguments);
    static void UpdateGivenInternalEvent(IpdEvent event);

    static void HandleNewCompanyCreated();
    static void HandleConsentedToInterview();
    static void HandleGotKwsPaymentCategories(const Util::TString& categories);
    static void HandleGotNoKwsPaymentCategories(const Util::TString& categories);
    static void HandleAskedForDetails(IpdDetailsCategory category);
    static void HandleDeclinedApplication();
    static void HandleDelayedApplication();
    static void HandleBeganApplication();
    // Stores only the selections that are among the arguments.
    static void HandleSaveSelections(const CArguments& arguments);
    static void HandleSavePage(const Util::TString& page);

    static void UpdateIpdStateInternal(const char* key, const char* text);
    static void UpdateIpdStateInternal(const char* key, bool flag);

    static void FillStringWithInterviewProgress(Util::TString& text);
    static void FillStringWithPaymentMethodsForServer(Util::TString& text);
    static void FillStringWithStartingPageForServer(Util::TString& text);

    // These throw _com_error for a stored value that cannot be read as a flag.
    static bool IsUserCreditCardProspect();
    static bool IsUserScanCheckProspect();
    static bool IsUserKeyCheckProspect();

    // By the host's own mark, not by the one that HandleNewCompanyCreated sets.
    static bool IsNewCompany();

    static bool ShouldStartPaymentMethodsInterview();
    static bool ShouldRejoinPaymentMethodsInterview();
    static bool ShouldRecommendPaymentMethodsInterview();
};

// "zqw:update_kws_ipd_state", through which the interview page reports from its modal window.
class UpdateKwsIpdStateGivenEventCommand : public ZQCommand {
public:
    UpdateKwsIpdStateGivenEventCommand();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
    bool IsExecutableFromModalState() const override { return true; }
};
