#include "src/lifecycle/migration/StatusMessage.h"

#include <utility>

#include "src/lifecycle/migration/MigrationTrace.h"
#include "src/module/Notifications.h"

using Util::TString;
using Message = SPAMigrationStatusUpdateMessage;

Message::SPAMigrationStatusUpdateMessage(const TString& authid, const TString& emailaddress,
                                         const TString& status, const TString& orderId,
                                         const TString& merchantAccountNumber,
                                         std::unique_ptr<PAUMigrationUtilsBase> steps)
    : m_authid(authid),
      m_emailaddress(emailaddress),
      m_status(status),
      m_orderId(orderId),
      m_merchantAccountNumber(merchantAccountNumber),
      m_steps(std::move(steps)) {
    SPA_TRACE("Received SPAMigrationStatusUpdateMessage with AuthId %s, EmailAddress %s, Status %s",
              authid.c_str(), emailaddress.c_str(), status.c_str());
}

Message::SPAMigrationStatusUpdateMessage(Message&&) noexcept = default;
Message& Message::operator=(Message&&) noexcept = default;
SPAMigrationStatusUpdateMessage::~SPAMigrationStatusUpdateMessage() = default;

void Message::ProcessMsg() {
    constexpr const char* kStep = "SPAMigrationStatusUpdateMessage::ProcessMsg";
    CleanUpDotNETSPATask();
    ZQ_LOG_INFO("SPA MIGRATION: SPAMIGRATIONSTATUSUPDATEMESSAGE::PROCESSMSG: ENTERED");
    if (!m_company.IsStillOpen()) return;

    LogMigrationStatus();
    SetUserSPAMigrationStatus();
    if (IsSPAUpdatePreconditionSatisfied()) {
        SPA_DETAIL("%s Account Migrated", kStep);
        SetSignupStatus();
        SetUserSPAStatus("approved");
        SetRealmId();
        SetAuthId();
        SetMasterAccountId();
        SetMerchantOrderId();
    } else if (IsSPAMigrationStatusEligible()) {
        SPA_DETAIL("%s Account is not eligible for Migration. Will retry on next Company File Open", kStep);
    } else {
        SPA_DETAIL("%s Account Not yet Migrated", kStep);
    }
    ZQ_LOG_INFO("SPA MIGRATION: SPAMIGRATIONSTATUSUPDATEMESSAGE::PROCESSMSG RETURNED");
}

bool Message::IsSPAMigrated() const {
    return m_status.Equals("migrated", Util::kIgnoreCase);
}

bool Message::IsSPAMigrationStatusEligible() const {
    return m_status.Equals("eligible", Util::kIgnoreCase);
}

bool Message::IsAuthIdEmpty() const {
    return m_authid.IsEmpty();
}

bool Message::IsMerchantAccountNumberEmpty() const {
    return m_merchantAccountNumber.IsEmpty();
}

bool Message::IsSPAUpdatePreconditionSatisfied() const {
    return IsSPAMigrated() && !IsAuthIdEmpty() && !IsMerchantAccountNumberEmpty();
}

void Message::LogMigrationStatus() const {
    constexpr const char* kStep = "SPAMigrationStatusUpdateMessage::LogMigrationStatus";
    SPA_DETAIL("%s authid = %s\nemailaddress = %s\nstatus = %s\norderId = %s\nmerchantAccountNumber = %s",
               kStep, m_authid.c_str(), m_emailaddress.c_str(), m_status.c_str(), m_orderId.c_str(),
               m_merchantAccountNumber.c_str());
    SPA_TRACE("%s Returned", kStep);
}

void Message::SetUserSPAMigrationStatus() {
    m_steps->SetPaymentAccountMigrationStatus(m_status.str());
}

void Message::NotifyUserSPAComplete() const {
    CNotifyZqmsHunting().NotifyAll();
}

void Message::SetSignupStatus() {
    m_steps->SetSignupStatus();
}

void Message::SetUserSPAStatus(const TString& status) {
    m_steps->SetUserSPAStatus(status);
}

void Message::SetRealmId() {
    m_steps->SetRealmId(m_authid);
}

void Message::SetAuthId() {
    m_steps->SetAuthId(m_authid);
}

void Message::SetMasterAccountId() {
    m_steps->SetMasterAccountId(m_merchantAccountNumber);
}

void Message::SetMerchantOrderId() {
    m_steps->SetMerchantOrderId(m_orderId);
}

void Message::CleanUpDotNETSPATask() {
    m_steps->CleanUpDotNETSPATask();
}
