// The commands that fill the pages' customer and item pickers.
#pragma once

#include "src/pagedata/DataCommand.h"

// This and the next two take "StartPosition" and "BatchSize"; without them they give the whole list.
class CGetCustomerNamesCommand : public DataCommand {
public:
    CGetCustomerNamesCommand() : DataCommand("get_customer_names") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CGetCustomerListCommand : public DataCommand {
public:
    CGetCustomerListCommand() : DataCommand("get_customer_list") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CGetItemListCommand : public DataCommand {
public:
    CGetItemListCommand() : DataCommand("get_item_list") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

// One customer, by its full name in "CustomerName".
class CGetCustomerDataCommand : public DataCommand {
public:
    CGetCustomerDataCommand() : DataCommand("get_customer_data") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

// Both searches take "query" and "limit", and answer in JSON.
class CSearchCustomerNameCommand : public DataCommand {
public:
    CSearchCustomerNameCommand() : DataCommand("search_customers") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};

class CSearchLineItemCommand : public DataCommand {
public:
    CSearchLineItemCommand() : DataCommand("search_lineitems") {}

private:
    HRESULT Run(const CArguments& arguments) const override;
};
