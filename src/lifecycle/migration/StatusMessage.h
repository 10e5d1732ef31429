// The engine's second answer: whether the merchant account has moved, and to which ids.
#pragma once

#include <memory>

#include "src/lifecycle/migration/PauMigration.h"
#include "src/lifecycle/migration/PauMigrationHandlers.h"

class ZQ_EXPORT SPAMigrationStatusUpdateMessage {
public:
    SPAMigrationStatusUpdateMessage(const Util::TString& authid, const Util::TString& emailaddress,
                                    const Util::TString& status, const Util::TString& orderId,
                                    const Util::TString& merchantAccountNumber,
                                    std::unique_ptr<PAUMigrationUtilsBase> steps);
    SPAMigrationStatusUpdateMessage(SPAMigrationStatusUpdateMessage&&) noexcept;
    SPAMigrationStatusUpdateMessage& operator=(SPAMigrationStatusUpdateMessage&&) noexcept;
    ~SPAMigrationStatusUpdateMessage();

    // Records the answer and, for an account that has moved, points the company file at the new one.
    void ProcessMsg();

    bool IsSPAMigrated() const;
    bool IsSPAMigrationStatusEligible() const;
    bool IsAuthIdEmpty() const;
    bool IsMerchantAccountNumberEmpty() const;
    // Migrated, and both ids are there.
    bool IsSPAUpdatePreconditionSatisfied() const;

    void LogMigrationStatus() const;
    void SetUserSPAMigrationStatus();
    // Asks the reminders about online payments to refresh.
    void NotifyUserSPAComplete() const;

    // These pass on to the steps of the same names. The realm id becomes the auth id.
    void SetSignupStatus();
    void SetUserSPAStatus(const Util::TString& status);
    void SetRealmId();
    void SetAuthId();
    void SetMasterAccountId();
    void SetMerchantOrderId();
    void CleanUpDotNETSPATask();

private:
    Util::TString m_authid;
    Util::TString m_emailaddress;
    Util::TString m_status;
    Util::TString m_orderId;
    Util::TString m_merchantAccountNumber;
    std::unique_ptr<PAUMigrationUtilsBase> m_steps;
    CompanyWatch m_company;
};
