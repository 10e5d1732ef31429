// The engine's first answer: whether the merchant account may move.
#pragma once

#include <memory>
#include <string>

#include "src/lifecycle/migration/PauMigration.h"
#include "src/lifecycle/migration/PauMigrationHandlers.h"

class ZQ_EXPORT SPAMigrationEligibilityStatusUpdateMessage {
public:
    SPAMigrationEligibilityStatusUpdateMessage(const Util::TString& status, const Util::TString& zorvatlogin,
                                               const Util::TString& zqms, const Util::TString& zorvat,
                                               std::unique_ptr<PAUMigrationUtilsBase> steps);
    SPAMigrationEligibilityStatusUpdateMessage(SPAMigrationEligibilityStatusUpdateMessage&&) noexcept;
    virtual ~SPAMigrationEligibilityStatusUpdateMessage();

    // Records the answer and, unless it is a refusal, starts the migration check. An eligible company is
    // first shown the migration page, which is modal.
    void ProcessMsg();

    // Exported names: the spelling must stay.
    bool IsSPAStatusEligigble() const;
    bool IsSPAStatusNotEligigbleOrEmpty() const;

    // The page's whole address; empty unless the company is eligible and the bridge knows the page.
    Util::TString UrlForSPAMigration();
    // The address without its query.
    std::string SPAMigrationBrowserURL();
    void AppendCompanyAuthIdToUrl(Util::TString& address);
    void AppendZorvatEmailToUrl(Util::TString& address) const;
    int32_t GetBrowserWidth() const;
    int32_t GetBrowserHeight() const;

    void LogMigrationEligibilityStatus() const;
    void SetUserSPAMigrationStatus();

    // These pass on to the steps of the same names.
    virtual BSTR GetCompanyFileAuthId();
    Util::TString GetZorvatEmail();
    void RecordMigrationStartTimeStamp();
    void StartSPAMigrationCheck();
    void CleanUpDotNETSPATask();

private:
    void ShowPage(const Util::TString& address) const;

    int32_t m_browserWidth = 750;
    int32_t m_browserHeight = 475;
    std::string m_urlSetting = "PEX.SPAMigrationURL";
    Util::TString m_status;
    Util::TString m_zorvatlogin;
    Util::TString m_zqms;
    Util::TString m_zorvat;
    std::unique_ptr<PAUMigrationUtilsBase> m_steps;
    CompanyWatch m_company;
};
