// The notifications that the component sends. The host listens through CNotify<Payload>.
#pragma once

#include <utility>

#include "platform/shared/Notify.h"
#include "platform/shared/TString.h"

// A payment has gone through, so the host may offer to set up the payments identity.
class ZQ_EXPORT CNotifyPaymentsIdentitySetup {
public:
    static constexpr const char* kCardCharge = "PCCP_CHARGE";
    static constexpr const char* kCardAuthorization = "PCCP_AUTH";
    static constexpr const char* kECheckClose = "ECHECK_CLOSE";

    CNotifyPaymentsIdentitySetup() = default;
    explicit CNotifyPaymentsIdentitySetup(Util::TString eventText) : m_eventText(std::move(eventText)) {}
    CNotifyPaymentsIdentitySetup(const CNotifyPaymentsIdentitySetup&) = default;
    CNotifyPaymentsIdentitySetup& operator=(const CNotifyPaymentsIdentitySetup&) = default;
    virtual ~CNotifyPaymentsIdentitySetup();

    const Util::TString& GetEventText() const { return m_eventText; }
    void NotifyAll() const;

private:
    Util::TString m_eventText;
};

// Sends a CNotifyPaymentsIdentitySetup once the present form action has finished.
class PaymentsIdentitySetupSequencedAppMsg final : public SequencedAppMsg {
public:
    // Queues nothing when memory is exhausted.
    static void Queue(const char* eventText);

    void Run() override;

private:
    explicit PaymentsIdentitySetupSequencedAppMsg(const char* eventText) : m_eventText(eventText) {}

    Util::TString m_eventText;
};

// The reminders about online payments that wait to be downloaded must be refreshed.
class ZQ_EXPORT CNotifyZqmsHunting {
public:
    CNotifyZqmsHunting() = default;
    CNotifyZqmsHunting(const CNotifyZqmsHunting&) = default;
    CNotifyZqmsHunting& operator=(const CNotifyZqmsHunting&) = default;
    virtual ~CNotifyZqmsHunting();

    void NotifyAll() const;
};

ZQ_DECLARE_NOTIFICATION(CNotifyPaymentsIdentitySetup);
ZQ_DECLARE_NOTIFICATION(CNotifyZqmsHunting);
