/*
 * Holds the URIs and display texts of commands in one constant table and hands it out as a view.
 * Two small builders fill the rows from a URI and a single text, and differ only in whether that
 * text also goes into the menu. The URIs carry the "zqw:" prefix, while the command table names
 * many of the same commands without it, so a rename has to be made in both places.
 */
#include "src/module/CommandDefinitions.h"

namespace {

// One text serves as the visible name, the tooltip and the help.
constexpr CommandResource Plain(const char* uri, const char* text) {
    // For "zqw:add_check_by_phone" the name, tooltip and help all read "Add check by phone", and
    // the menu text is an empty string. Designated initializers have to follow the order in which
    // the struct declares its members.
    return {.uri = uri, .visibleName = text, .tooltip = text, .menuText = "", .help = text};
}

// For the commands that have a menu text: "zqw:accept_credit_cards" gets "Accept Credit Cards" in
// all four text fields.
constexpr CommandResource WithMenuText(const char* uri, const char* text) {
    return {.uri = uri, .visibleName = text, .tooltip = text, .menuText = text, .help = text};
}

// Built at compile time, so it is complete before start-up code can ask for it. The rows stand in
// the order of their URIs, and each URI occurs once. Texts may repeat, as those of the two fees
// commands do, so a text does not identify a command. There is no row for
// "zqw:refresh_hunting_UI", whose class passes its own texts.
constexpr CommandResource kDefinitions[] = {
    WithMenuText("zqw:accept_credit_cards", "Accept Credit Cards"),
    Plain("zqw:add_check_by_phone", "Add check by phone"),
    Plain("zqw:add_check_processing", "Add check processing"),
    Plain("zqw:add_check_scanning", "Add check scanning"),
    Plain("zqw:authorize_credit_card_pmts", "Authorize credit card payments"),
    Plain("zqw:checks_login_only", "Zanquill Check Processing - Log In Only"),
    Plain("zqw:download_bs_pmts", "Billing Service Payments"),
    Plain("zqw:download_mobile_pmts", "Mobile Payments"),
    Plain("zqw:download_service_fees", "Zanquill Merchant Service Fees"),
    Plain("zqw:download_virtual_terminal_pmts", "Virtual Terminal Payments"),
    Plain("zqw:download_vrendle_pmts", "Vrendle Payments"),
    Plain("zqw:get_customer_data", "Zanquill Customer data"),
    Plain("zqw:get_customer_list", "Zanquill Customer list"),
    Plain("zqw:get_customer_names", "Zanquill Customer names"),
    Plain("zqw:get_item_list", "Zanquill item list"),
    Plain("zqw:get_recon_merchant_account_batch_data", "Zanquill Merchant Service Batch Information"),
    Plain("zqw:get_recon_merchant_account_fees_data", "Zanquill Merchant Service Fee Information"),
    Plain("zqw:get_recon_merchant_account_fees_data2", "Zanquill Merchant Service Fee Information"),
    Plain("zqw:get_recon_merchant_account_payments_data", "Zanquill Merchant Service Payment Information"),
    Plain("zqw:get_recon_merchant_account_payments_data2", "Zanquill Merchant Service Payment Information"),
    Plain("zqw:how_to_process_checks", "How to process checks"),
    WithMenuText("zqw:learn_about_processing_credit_cards", "Learn about Processing Credit Cards"),
    WithMenuText("zqw:learn_about_processing_options", "Learn about Processing Options"),
    WithMenuText("zqw:learn_about_processing_within_zq", "Learn about Processing within Zanquill"),
    WithMenuText("zqw:learn_about_terminal_download", "Learn about Terminal Payment Download"),
    Plain("zqw:link_pex_account", "Link PEX to Login"),
    Plain("zqw:link_process_credit_card_pmts", "Process credit card payments link"),
    Plain("zqw:lock_zq_txns_for_scanned_checks", "Zanquill Check Scanning - Lock Txns"),
    Plain("zqw:make_foreign_payments", "Make Foreign Payments"),
    Plain("zqw:manage_merchant_account", "Manage Merchant Account"),
    Plain("zqw:manage_vrendle", "Manage Recurring Payments"),
    Plain("zqw:open_prefilled_deposit_with_scanned_checks",
          "Zanquill Check Scanning - Open Prefilled Deposit"),
    Plain("zqw:open_prefilled_form_for_scanned_check", "Zanquill Check Scanning - Open Prefilled Form"),
    Plain("zqw:open_zqms_gettingstarted_wizard", "Open ZQMS Getting Started Wizard"),
    Plain("zqw:process_credit_card_pmts", "Process credit card payments"),
    Plain("zqw:process_key_entered_check_pmt", "Process check by phone"),
    Plain("zqw:record_deposits_and_fees", "Zanquill Merchant Service Deposits and Fees"),
    Plain("zqw:rejoin_payment_methods_interview", "Rejoin Payment Methods Interview"),
    Plain("zqw:search_customers", "Zanquill Customer name"),
    Plain("zqw:search_lineitems", "Zanquill Line Item"),
    Plain("zqw:start_checkscanning", "Start check scanning"),
    Plain("zqw:start_payment_methods_interview", "Start Payment Methods Interview"),
    Plain("zqw:terminal_download_pmts", "Download Terminal Payments"),
    Plain("zqw:toggle_capture_payment", "Enable/disable capture"),
    Plain("zqw:update_kws_ipd_state", "Update KWS IPD State"),
    Plain("zqw:update_zq_txns_for_scanned_checks", "Zanquill Check Scanning - Update Txns"),
    Plain("zqw:watch_zqms_flash_tutorials", "Show ZQMS Flash Tutorial"),
    Plain("zqw:zanquill_capital", "Zanquill Capital"),
};

}  // namespace

// The span refers to the static table and copies nothing, so it stays valid for the whole run and
// the caller must not free it.
std::span<const CommandResource> CommandDefinitions() {
    return kDefinitions;
}
