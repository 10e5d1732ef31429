// The service's two roads for a void. The other, the bridge library's export "voidPayment", is found
// through the loader.
#pragma once

#include <string>

#include "standin/host/Gateway.h"

namespace standin {

// The XML reply to a void that the network adapter sent.
std::string AnswerAdapterVoid(const GatewayFields& request);

}  // namespace standin
