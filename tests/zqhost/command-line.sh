#!/usr/bin/env bash
# command-line.sh ZQHOST: tries every verb of the program, and so the real shared library.
zqhost=$1
status=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$errors"
    status=1
}

# expect CODE PATTERN WORD...: the exit code, and a pattern for the whole output.
expect() {
    local code=$1 pattern=$2 output
    shift 2
    output=$("$zqhost" "$@" 2>"$errors")
    # shellcheck disable=SC2053
    [[ $? == "$code" && $output == $pattern && ! -s $errors ]] || fail "zqhost $*: $output"
}

refuse() {
    local output
    output=$("$zqhost" "$@" 2>"$errors")
    [[ $? == 2 && -z $output && $(wc -l <"$errors") == 1 ]] || fail "zqhost $* is not refused in one line"
}

expect 0 '*Every step went well.'
expect 0 'usage: zqhost*SearchCustomerName QUERY*' --help
expect 0 'result: 0x00000000*browser: *?p_prioritycode=menu' command 'zqw:add_check_scanning?src=menu'
expect 1 'result: 0x80070057' command zqw:open_prefilled_form_for_scanned_check
expect 0 '{"TotalCount":"3",*}' --size 3 call GetAllCustomerNamesInBatch 0 -1

# Every page export answers from the sample company.
while read -r pattern words; do
    eval "expect 0 '*$pattern*' call $words"
done <<'CALLS'
"FullName":"Customer GetAllZQCustomerNames b 0 1
"FirstName":"First2" GetAllZQCustomersData b 1 1
"ListID" GetZQCustomersData 'Customer 3' b
9:Job SearchZQCustomersName 'job 10' 1 true b
"unitPrice":"10.02000" SearchZQLineItemName 'Item 2' 1 b
"View":"Invoice" GetZQTransactionIDForRecNum 101 b
"TotalCount":"25" GetEInvoicedTransactionsForRecon 3/1/2025 3/31/2025 -1 1 b
"BatchId" GetReconBatchDataFromZanquill 3/1/2025 3/31/2025 b
"FeeAmount":"0.30" GetReconFeeDataFromZanquill 3/1/2025 3/31/2025 b
"TxnID":"PG25" GetReconPaymentDataFromZanquill 3/1/2025 3/1/2025 3/31/2025 b
"customerID":"26" CreateCustomer '{"name":"New"}'
BANK_CARD GetCompanyPaymentOptions
"emailId":"customer3@ GetCustomerInfo 'Customer 3'
"CustomerListIdsResp" GetCustomerInfoByIds '{"CustomerListIds":[]}'
"displayName" SearchCustomerName 2 1 false
CALLS
expect 0 '' call TrackPaymentLink

refuse dance
refuse commands extra
refuse command
refuse command zqw:no_such_command
refuse call NoSuchExport
refuse call GetCustomerInfo
refuse call SearchCustomerName a ten true
refuse --size
refuse --size -1 commands

mapfile -t uris < <("$zqhost" commands)
((${#uris[@]} == 57)) || fail "zqhost commands lists ${#uris[@]} commands"
for uri in "${uris[@]}"; do
    [[ $("$zqhost" --size 2 command "$uri" 2>"$errors") == result:* && ! -s $errors ]] || fail "zqhost command $uri"
done

exit $status
