// The subscription under which the reconciliation page hears of every saved sale, payment and deposit.
// There is at most one, and it serves the page that asked last. It ends by itself when that page can no
// longer be reached.
#pragma once

#include "src/pagedata/DataCommand.h"

// "Subscribe=Y" starts the subscription; any other value, or the command's destruction, ends it.
class CSubscribeToTransactionNotifications : public DataCommand {
public:
    CSubscribeToTransactionNotifications();
    ~CSubscribeToTransactionNotifications() override;

private:
    HRESULT Run(const CArguments& arguments) const override;
};

// May be called at any time, also while a change is being delivered.
void EndTransactionSubscription();
