// The steps that move a company's merchant account to the new payments account ("SPA").
//
// PauMigrationHandlers.cpp starts the bridge's engine when an eligible company opens. The engine answers
// twice through MigrationExports.h: whether the account may move (EligibilityMessage.h), and then whether
// it has moved (StatusMessage.h).
#pragma once

#include <string>

#include "platform/shared/TString.h"
#include "platform/windows/Automation.h"

// Keeps nothing between steps. It may be made on any thread; its steps belong to the user-interface thread.
//
// A step that calls another library loads it for that call alone, traces any failure, and then gives
// nothing, null or the empty text. A write that fails is traced, and is neither retried nor undone.
class PAUMigrationUtilsBase {
public:
    virtual ~PAUMigrationUtilsBase() = default;

    virtual bool IsEligibleForSPAMigration();
    virtual void StartSPAMigrationEligibilityCheck();
    virtual void StartSPAMigrationCheck();
    virtual void SetRealmId(const Util::TString& realmId);
    virtual void SetAuthId(const Util::TString& authId);
    virtual void SetMasterAccountId(const Util::TString& accountId);
    virtual void SetMerchantOrderId(const Util::TString& orderId);
    virtual bool IsSPAMigrationEnabled();
    // Marks the four payment services as signed up for.
    virtual void SetSignupStatus();
    virtual void SetUserSPAStatus(const Util::TString& status);
    // Only traces.
    virtual void SetUserSPAMigrationStatus();
    virtual void SetPaymentAccountMigrationStatus(const std::string& status);
    virtual void RecordMigrationStartTimeStamp();
    virtual bool HasTwoWeekCheckFailed() { return false; }
    virtual Util::TString GetPaymentAccountMigrationStatus();
    virtual int GetMaxRetryCount() { return m_maxRetryCount; }
    virtual Util::TString GetMigrationStartTimeStamp();
    // The bridge's realm id or, when it answers that it has none, the company file's.
    virtual Util::TString GetRealmId();
    virtual Util::TString GetZorvatEmail();
    // The company file's realm id.
    virtual Util::TString GetRealmIdToBeUsed();
    // The caller frees the text, which may be null.
    virtual BSTR GetCompanyFileAuthId();
    virtual Util::TString GetQuorrelSettingsFor(const std::string& name);
    virtual HWND GetZQMainWindow();
    // Lets the engine release its finished task.
    virtual void CleanUpDotNETSPATask();
    virtual bool IsSampleFile();
    virtual bool IsCurrentUserOwner();
    virtual bool IsPaymentEnabled();
    // A switch that cannot be read is on.
    virtual bool IsKillSwitchOn();
    virtual bool AlreadySPA();
    virtual bool IsRetryCountExceeded();
    virtual int GetMigrationRetryCount();
    virtual void SetMigrationRetryCount(int count);
    virtual bool IsZorvatEmailEnabledCompanyFile();

    void CancelSPAUpgradeProcess();

private:
    int m_maxRetryCount = 3;
    std::string m_startTimePreference = "PEX.SPAMigrateStartTime";
};
