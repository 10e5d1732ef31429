// Level-3 data: the line items that go to the payment service with a commercial card, as JSON in which
// every value is a string. Only a sales receipt and a received payment have any. The time taken is linear
// in the number of lines.
#pragma once

#include <string>

class CTransaction;

// One object: the sales receipt, or the first invoice that the payment is applied to. "{}" when there is
// nothing to describe, which includes an invoice that is paid only in part.
std::string GetL3JSON(const CTransaction& transaction);

// An array with an object for the sales receipt or for each paid invoice, or "[{}]". Its lines carry
// their tax rates.
std::string GetL3JSONV2(const CTransaction& transaction);
