// Linking a merchant account to the company's login. A company that keeps card numbers must first have
// the host's card security (PABP) switched on; any other may bypass it.
#pragma once

#include "platform/host/Commands.h"

HRESULT LinkMerchantAccount(const CArguments& arguments, const ZQCommandMap* map);

// Decides whether the company bypasses PABP. After a service's activation it only records the decision;
// otherwise it goes on to the link page.
HRESULT LinkMerchantAccountPostPciStreamlining(bool afterServiceActivated);

// False under the debugging switch that has every company use PABP.
bool IsPciStreamlined();

// Where PABP is off, has the owner run the command that switches it on. Gives whether it is on now.
bool RequirePabpForLinking(const char* activationCommand);
