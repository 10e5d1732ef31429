// The commands that open the page on which the user reconciles the service's deposits and fees.
#pragma once

#include "src/commands/PageLock.h"
#include "src/pagedata/DataCommand.h"

// Holds the feature's multi-user lock for as long as the page is open. Its arguments become the query of
// the page's address.
class CRecordDepositsAndFeesCommand : public DataCommand {
public:
    static constexpr const char* kUri = "zqw:record_deposits_and_fees";

    CRecordDepositsAndFeesCommand();
    ~CRecordDepositsAndFeesCommand() override;

private:
    HRESULT Run(const CArguments& arguments) const override;
    HRESULT LockAndOpen(const CArguments& arguments) const;
    // Whether the company has a bank account, or the user has just made one.
    bool CheckForAndCreateBankAccount() const;
    // Whether the page is on the screen afterwards.
    bool ExecuteImpl(const CArguments& arguments) const;

    mutable PageLock m_lock{LockedFeature::kDepositsAndFees};
};

// The menu's way to the same page.
class CDownloadServiceFeesCommand : public DataCommand {
public:
    CDownloadServiceFeesCommand() : DataCommand("download_service_fees") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};
