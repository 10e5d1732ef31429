#include "src/support/PexUtils.h"

#include <filesystem>

#include "platform/windows/LocalMemory.h"
#include "standin/host/Commands.h"
#include "standin/host/Company.h"
#include "standin/windows/Files.h"
#include "tests/fixtures/HostTest.h"

namespace {

using standin::The;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Util::LogLevel;
using Util::TString;

class PexUtilsTest : public HostTest {};

TEST_F(PexUtilsTest, ACompanyOptionReadsAsItsPaymentMethods) {
    const std::pair<int, const char*> kCases[] = {{0, "DISABLE"},   {1, "BANK"},      {2, "CARD"},
                                                  {3, "BANK_CARD"}, {4, "BANK_CARD"}, {-1, "BANK_CARD"}};
    for (const auto& [option, text] : kCases)
        EXPECT_EQ(PaymentMethodsToText(MapPaymentMethodsCode(option)), text) << option;
    EXPECT_EQ(PaymentMethodsToText(4), "CARD");
    EXPECT_EQ(PaymentMethodsToText(0), "BANK_CARD");
}

TEST_F(PexUtilsTest, TheAuthIdIsEmptyWhenItCannotBeRead) {
    The<standin::Company>().authId = "77";
    EXPECT_EQ(PexUtils::GetCompanyFileAuthId(), "77");

    The<standin::Company>().state = standin::Company::State::kClosed;
    EXPECT_EQ(PexUtils::GetCompanyFileAuthId(), "");
    EXPECT_THAT(journal.Logs(LogLevel::kError), IsEmpty());

    The<standin::Company>().state = standin::Company::State::kOpen;
    faults.Fail("IDBFileMgr::GetAuthId");
    EXPECT_EQ(PexUtils::GetCompanyFileAuthId(), "");
    faults.Throw("IDBFileMgr::GetAuthId");
    EXPECT_EQ(PexUtils::GetCompanyFileAuthId("Caller"), "");
    EXPECT_THAT(journal.Logs(LogLevel::kError),
                ElementsAre("PexUtils::GetCompanyFileAuthId: Could not get AuthId from DB",
                            "Caller::GetCompanyFileAuthId: Encountered Exception"));
}

TEST_F(PexUtilsTest, EachTempFileGetsANewFolderThatItsNameCannotLeave) {
    const std::string temp = The<standin::TempFolder>().Path();
    TString first = "../..\\c:\n.pdf";
    TString second = "CCPayment_1.pdf";
    ASSERT_TRUE(GetTempUniqueFilePath(first));
    ASSERT_TRUE(GetTempUniqueFilePath(second));

    EXPECT_THAT(second.str().substr(temp.size()),
                testing::MatchesRegex(R"(ZQDT_Payments_[-0-9A-F]{36}\\CCPayment_1\.pdf)"));
    const std::filesystem::path path = standin::NativePath(first);
    EXPECT_EQ(path.filename(), ".._.._c__.pdf");
    EXPECT_TRUE(std::filesystem::is_directory(path.parent_path()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp), {}), 2);
}

TEST_F(PexUtilsTest, ATempFolderIsTriedAgainOnceAccessIsGranted) {
    TString name = "a.pdf";
    faults.Fail("CreateDirectoryA", 1);
    EXPECT_TRUE(GetTempUniqueFilePath(name));
    EXPECT_TRUE(journal.Has(standin::Journal::kLog, "Not able to create GUID folder with error 5"));

    const auto expectFailure = [&](const char* logged) {
        journal.Clear();
        name = "a.pdf";
        EXPECT_FALSE(GetTempUniqueFilePath(name));
        EXPECT_EQ(name, "a.pdf");
        EXPECT_THAT(journal.Logs(LogLevel::kError), ElementsAre(HasSubstr(logged)));
    };
    faults.Fail("CreateDirectoryA");
    expectFailure("Unable to create GUID folder");
    The<standin::TempFolder>().grantsAccess = false;
    expectFailure("No permission to temp folder");
    faults.Throw("CreateDirectoryA");
    expectFailure("Issue while setting up the output path");
    faults.Fail("CoCreateGuid");
    expectFailure("Unable to Create GUID");
}

TEST_F(PexUtilsTest, TheDashboardOpensAtTheAddressOfItsAccessPoint) {
    settings.nudges = {{"FTUDashboard/BaseUrl", "https://ftu.invalid/"}, {"FTUDashboard/ccMenu", "cards"}};
    EXPECT_EQ(LaunchFTUDashboard("ccMenu"), S_OK);
    faults.Fail("zqw:ftudashboard");
    EXPECT_EQ(LaunchFTUDashboard("other"), E_FAIL);

    const auto runs = The<standin::Commands>().Runs("zqw:ftudashboard");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]["accessPoint"], "ccMenu");
    EXPECT_EQ(runs[0]["launchUrl"], "https://ftu.invalid/cards");
    EXPECT_EQ(runs[1]["launchUrl"], "https://ftu.invalid/");
}

TEST_F(PexUtilsTest, ALocalCopyIsTerminatedOrNull) {
    for (const char* text : {"", "reply"}) {
        char* const copy = CopyToLocalAlloc(text);
        EXPECT_STREQ(copy, text);
        LocalFree(copy);
    }
    faults.Fail("LocalAlloc");
    EXPECT_EQ(CopyToLocalAlloc("reply"), nullptr);
}

}  // namespace
