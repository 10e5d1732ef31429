#include "src/lifecycle/migration/EligibilityMessage.h"

#include <utility>

#include "platform/host/Commands.h"
#include "src/lifecycle/migration/MigrationTrace.h"

using Util::TString;
using Message = SPAMigrationEligibilityStatusUpdateMessage;

namespace {

// The page decodes the login twice, so an escape's own percent sign is escaped again. A percent sign of
// the login itself is escaped only once.
std::string DoublyEscaped(std::string_view login) {
    constexpr std::string_view kReserved = "\"#$&+,;<=>?@[\\]^`{|}";
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string escaped;
    for (const char character : login) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '%')
            escaped += "%25";
        else if (byte <= ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos)
            escaped += {'%', '2', '5', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        else
            escaped += character;
    }
    return escaped;
}

}  // namespace

Message::SPAMigrationEligibilityStatusUpdateMessage(const TString& status, const TString& zorvatlogin,
                                                    const TString& zqms, const TString& zorvat,
                                                    std::unique_ptr<PAUMigrationUtilsBase> steps)
    : m_status(status),
      m_zorvatlogin(zorvatlogin),
      m_zqms(zqms),
      m_zorvat(zorvat),
      m_steps(std::move(steps)) {}

Message::SPAMigrationEligibilityStatusUpdateMessage(Message&&) noexcept = default;
SPAMigrationEligibilityStatusUpdateMessage::~SPAMigrationEligibilityStatusUpdateMessage() = default;

void Message::ProcessMsg() {
    ZQ_LOG_INFO("SPA MIGRATION: SPAMIGRATIONELIGIBILITYSTATUSUPDATEMESSAGE::PROCESSMSG: ENTERED");
    CleanUpDotNETSPATask();
    if (!m_company.IsStillOpen()) return;

    LogMigrationEligibilityStatus();
    SetUserSPAMigrationStatus();
    if (IsSPAStatusEligigble()) {
        const TString address = UrlForSPAMigration();
        if (address.IsEmpty()) return;
        ShowPage(address);
        RecordMigrationStartTimeStamp();
    } else if (IsSPAStatusNotEligigbleOrEmpty()) {
        SPA_TRACE("SPAMigrationEligibilityStatusUpdateMessage::ProcessMsg: Failed, Returned");
        return;
    }
    SPA_TRACE("Starting Migration Check");
    StartSPAMigrationCheck();
    ZQ_LOG_INFO("SPA MIGRATION: SPAMIGRATIONELIGIBILITYSTATUSUPDATEMESSAGE::PROCESSMSG: RETURNED");
}

void Message::ShowPage(const TString& address) const {
    CArguments arguments;
    arguments.PutString("url", address);
    arguments.PutString("HideURL", "y");
    arguments.PutString("showToolbar", "no");
    arguments.PutString("modal", "yes");
    arguments.PutString("Height", std::to_string(GetBrowserHeight()));
    arguments.PutString("Width", std::to_string(GetBrowserWidth()));
    for (const char* option : {"center", "restrictResizing", "hideGlobeIcon", "hideMaximizeButton",
                               "hideMinimizeButton", "mimicAppCard"})
        arguments.PutString(option, "y");
    ExecuteCommand(CCommandAndArgs("zqw:browser", std::move(arguments)));
}

bool Message::IsSPAStatusEligigble() const {
    return m_status.Equals("eligible", Util::kIgnoreCase);
}

bool Message::IsSPAStatusNotEligigbleOrEmpty() const {
    return m_status.IsEmpty() || m_status.Equals("not eligible", Util::kIgnoreCase);
}

TString Message::UrlForSPAMigration() {
    if (!IsSPAStatusEligigble()) return {};
    TString address = SPAMigrationBrowserURL();
    if (address.IsEmpty()) return {};
    address += "?";
    AppendCompanyAuthIdToUrl(address);
    address += "&";
    AppendZorvatEmailToUrl(address);
    return address;
}

std::string Message::SPAMigrationBrowserURL() {
    SPA_TRACE("SPAMigrationBrowserURL");
    std::string address = m_steps->GetQuorrelSettingsFor(m_urlSetting).str();
    SPA_TRACE("SPAMigrationBrowserURL is returning %s", address.c_str());
    return address;
}

void Message::AppendCompanyAuthIdToUrl(TString& address) {
    _bstr_t authId;
    *authId.Receive() = GetCompanyFileAuthId();
    address += TString("authId=" + authId.Narrow());
}

void Message::AppendZorvatEmailToUrl(TString& address) const {
    address += TString("zorvatLogin=" + DoublyEscaped(m_zorvatlogin));
}

int32_t Message::GetBrowserWidth() const {
    return m_browserWidth;
}

int32_t Message::GetBrowserHeight() const {
    return m_browserHeight;
}

void Message::LogMigrationEligibilityStatus() const {
    constexpr const char* kStep = "SPAMigrationEligibilityStatusUpdateMessage::LogMigrationEligibilityStatus";
    SPA_DETAIL("%s status = %s\nzorvatlogin = %s\nzqms = %s\nzorvat = %s", kStep, m_status.c_str(),
               m_zorvatlogin.c_str(), m_zqms.c_str(), m_zorvat.c_str());
    SPA_TRACE("%s Returned", kStep);
}

void Message::SetUserSPAMigrationStatus() {
    m_steps->SetPaymentAccountMigrationStatus(m_status.str());
}

BSTR Message::GetCompanyFileAuthId() {
    return m_steps->GetCompanyFileAuthId();
}

TString Message::GetZorvatEmail() {
    return m_steps->GetZorvatEmail();
}

void Message::RecordMigrationStartTimeStamp() {
    m_steps->RecordMigrationStartTimeStamp();
}

void Message::StartSPAMigrationCheck() {
    m_steps->StartSPAMigrationCheck();
}

void Message::CleanUpDotNETSPATask() {
    m_steps->CleanUpDotNETSPATask();
}
