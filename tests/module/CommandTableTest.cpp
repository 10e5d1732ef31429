#include "src/module/CommandDefinitions.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using standin::Journal;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<std::string> StartUpUris() {
    std::vector<std::string> uris;
    for (const char* name : {
             "start_checkscanning",
             "add_check_processing",
             "process_key_entered_check_pmt",
             "how_to_process_checks",
             "add_check_scanning",
             "add_check_by_phone",
             "start_payment_methods_interview",
             "rejoin_payment_methods_interview",
             "update_kws_ipd_state",
             "link_pex_account",
             "zanquill_capital",
             "watch_zqms_flash_tutorials",
             "open_zqms_gettingstarted_wizard",
             "process_credit_card_pmts",
             "authorize_credit_card_pmts",
             "toggle_capture_payment",
             "manage_vrendle",
             "manage_merchant_account",
             "download_virtual_terminal_pmts",
             "download_mobile_pmts",
             "download_vrendle_pmts",
             "download_bs_pmts",
             "download_service_fees",
             "get_recon_merchant_account_payments_data",
             "get_recon_merchant_account_payments_data2",
             "get_recon_merchant_account_fees_data",
             "get_recon_merchant_account_fees_data2",
             "get_recon_merchant_account_batch_data",
             "terminal_download_pmts",
             "learn_about_terminal_download",
             "accept_credit_cards",
             "learn_about_processing_credit_cards",
             "learn_about_processing_options",
             "learn_about_processing_within_zq",
             "link_process_credit_card_pmts",
             "refresh_hunting_UI",
             "make_foreign_payments",
             "open_prefilled_form_for_scanned_check",
             "lock_zq_txns_for_scanned_checks",
             "update_zq_txns_for_scanned_checks",
             "open_prefilled_deposit_with_scanned_checks",
             "checks_login_only",
             "subscribe_to_transaction_notifications",
             "GetZQTransactionIDs",
             "GetExportableIDForZQName",
             "LaunchInvoiceForm",
             "UpdateOnlineCheckDetails",
             "GetZQTransactionIDForRecNum",
             "get_eInvoicedTransactionsForRecon",
             "get_customer_list",
             "get_item_list",
             "get_customer_data",
             "search_customers",
             "search_lineitems",
             "get_customer_names",
         })
        uris.push_back(std::string("zqw:") + name);
    return uris;
}

class RegistrationTest : public HostTest {
protected:
    standin::Commands& commands = world.Get<standin::Commands>();
    std::vector<std::string> expected = StartUpUris();
};

TEST_F(RegistrationTest, AddsTheCommandsInOrder) {
    EXPECT_EQ(PaymentFactory::InitializeModule(), S_OK);
    EXPECT_THAT(commands.Uris(), ElementsAreArray(expected));
}

TEST_F(RegistrationTest, ARefusedCheckCommandKeepsOutTheRestOfTheFirstSix) {
    faults.Fail("ZQCommandMap::Add", 1, 2);
    EXPECT_EQ(PaymentFactory::InitializeModule(), E_FAIL);
    expected.erase(expected.begin() + 2, expected.begin() + 6);
    EXPECT_THAT(commands.Uris(), ElementsAreArray(expected));
}

TEST_F(RegistrationTest, ALaterRefusalKeepsOutNoOther) {
    faults.Fail("ZQCommandMap::Add", 1, 39);
    EXPECT_EQ(PaymentFactory::InitializeModule(), E_FAIL);
    expected.erase(expected.begin() + 39);
    EXPECT_THAT(commands.Uris(), ElementsAreArray(expected));
}

TEST_F(RegistrationTest, ShutDownWithoutACompanyFailsButRemovesWhatIsThere) {
    PaymentFactory::InitializeModule();
    EXPECT_EQ(PaymentFactory::TerminateModule(), E_FAIL);
    for (const char* uri :
         {"zqw:terminal_download_pmts", "zqw:learn_about_terminal_download", "zqw:start_checkscanning"})
        std::erase(expected, uri);
    EXPECT_THAT(commands.Uris(), ElementsAreArray(expected));
}

using CommandTableTest = CommandTest;

TEST_F(CommandTableTest, AnOpenCompanyHasFiftySevenCommandsOfWhichFourGoAtShutDown) {
    company.Open();
    EXPECT_EQ(commands.Uris().size(), 57u);
    EXPECT_EQ(application.Stop(), S_OK);
    EXPECT_EQ(commands.Uris().size(), 53u);
}

TEST_F(CommandTableTest, EveryDefinitionNamesItsCommand) {
    company.Open();
    EXPECT_EQ(CommandDefinitions().size(), 48u);
    for (const CommandResource& definition : CommandDefinitions()) {
        const ZQCommand* command = commands.Find(definition.uri);
        ASSERT_TRUE(command) << definition.uri;
        EXPECT_EQ(command->VisibleName(), definition.visibleName);
    }
    EXPECT_EQ(commands.Find("zqw:learn_about_terminal_download")->Tooltip(),
              "Learn about Terminal Payment Download");
    EXPECT_EQ(commands.Find("zqw:GetZQTransactionIDs")->HelpDescription(), "");
}

TEST_F(CommandTableTest, ThreeCommandsMayRunUnderAModalWindow) {
    std::vector<std::string> uris = commands.Uris();
    std::erase_if(uris,
                  [&](const std::string& uri) { return !commands.Find(uri)->IsExecutableFromModalState(); });
    EXPECT_THAT(uris, testing::ElementsAre("zqw:update_kws_ipd_state", "zqw:watch_zqms_flash_tutorials",
                                           "zqw:open_zqms_gettingstarted_wizard"));
}

TEST_F(CommandTableTest, EveryCommandSurvivesMissingAndSenselessArguments) {
    company.AddSample(3);
    company.Open();
    const std::string senseless =
        "?src=%00%FF&Form=rp&Name=-&Amount=1e999&RecNum=99999999999&ListDelimiters=&ArgsInline=Y&query=%25s"
        "&StartPosition=-7&BatchSize=2147483647&CheckListOffsets=,&ZQTxnRecNums=x&KWSTxnIds=&TransId=%25n";
    for (const std::string& uri : commands.Uris()) {
        Run(uri);
        Run(uri + senseless);
    }
    for (standin::BrowserWindow& window : browsers.Windows())
        window.Close();
    for (const int32_t feature : {28, 29, 36})
        EXPECT_FALSE(users.Holds(feature)) << feature;
}

TEST_F(CommandTableTest, NoExceptionReachesTheHost) {
    faults.Throw("zqw:browser");
    EXPECT_EQ(Run("zqw:accept_credit_cards"), E_FAIL);

    faults.Throw("ZQWebBrowser::StartBrowsing", [] { throw _com_error(E_OUTOFMEMORY); });
    EXPECT_EQ(Run("zqw:start_checkscanning"), E_OUTOFMEMORY);
    EXPECT_EQ(Run("zqw:terminal_download_pmts"), E_OUTOFMEMORY);
    EXPECT_FALSE(users.Holds(36));
    EXPECT_FALSE(users.Holds(28));
    EXPECT_TRUE(journal.Has(Journal::kLog, "zqw:start_checkscanning: COM error 0x8007000E"));
    EXPECT_THAT(browsers.Windows(), IsEmpty());
}

}  // namespace
