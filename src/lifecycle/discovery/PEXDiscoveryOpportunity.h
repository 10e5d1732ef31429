// An occasion to learn how a company takes payments, or to tell it of the card service. What was asked and
// answered lasts in one store, which is opened on first use and saved when the company file closes.
// User-interface thread only.
#pragma once

#include <optional>

#include "src/lifecycle/discovery/DiscoveryValues.h"
#include "src/lifecycle/discovery/PEXDiscoveryMessage.h"

class CTransactionForm;
struct IMessage;

// The order of the virtual functions, here and in the subclasses, is a contract with the host.
class ZQ_EXPORT PEXDiscoveryOpportunity {
public:
    enum PEXDiscoveryOutcome : int32_t {
        kNothingHappened = 1,
        kLinkFollowed = 2,
        kDismissed = 3,
        kCardsSeen = 4,  // The company evidently accepts cards.
        kSkipNext = 5,
        kAnsweredYes = 6,
        kAnsweredNo = 7,
        kSkipped = 8,
    };

    // 1 when something is due, which then becomes the current message; else 0.
    virtual int timeForDiscoveryMessaging(CTransactionForm* form) = 0;
    // Shows the current message above the form; E_FAIL without one.
    virtual HRESULT renderDiscoveryMessaging(CTransactionForm* form) = 0;
    // Records the outcome or, for a user who wants no more of this, only that wish.
    virtual HRESULT bumpDiscoveryState(PEXDiscoveryOutcome outcome, int optOut) = 0;

    // Every operation begins with this, as the company file may have changed since the last.
    void ensureAVMcache();
    // A subscriber keeps his group for good.
    PEXDiscoveryCustomerGroup getCustomerGroup();
    HRESULT setCustomerGroup(PEXDiscoveryCustomerGroup group);
    bool companyAcceptsCreditCards();

    // Makes the address in the message's action text the record's link; E_FAIL when it has none.
    static HRESULT allocateSuppliedURLstring(IMessage* message, PEXDiscoveryMessage* record);

protected:
    PEXDiscoveryOpportunity() = default;
    PEXDiscoveryOpportunity(const PEXDiscoveryOpportunity&) = default;
    PEXDiscoveryOpportunity& operator=(const PEXDiscoveryOpportunity&) = default;
    ~PEXDiscoveryOpportunity();

    // The host's replacement for a built-in message; nothing unless one was delivered and is well formed.
    static std::optional<PEXDiscoveryMessage> getDynamicDiscoveryMessage(
        PEXDiscoveryMessage::Kind kind, PEXDiscoveryCustomerGroup customers,
        PEXDiscoveryExperimentalGroup experiment, int32_t index);

    DiscoveryValues m_theAVMcache;
    std::optional<PEXDiscoveryMessage> m_currentMessage;
    bool m_shown = false;

private:
    void ReviseCustomerGroup(PEXDiscoveryCustomerGroup& group);
};
