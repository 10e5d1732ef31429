/*
 * Adds a payment method to a form's arguments, or leaves them untouched when the name or the type
 * does not match.
 */
#include "src/commands/FormArguments.h"

#include "platform/host/Names.h"

void PutPaymentMethod(CArguments& arguments, const char* name, PayMethod type) {
    CPayMeth method;
    method.StringToItem(name);
    if (method.IsValid() && method.GetType() == type) arguments.PutEdListElem("PayMeth", method);
}
