#include "src/lifecycle/discovery/PEXDiscoveryMessage.h"

#include <iterator>

#include "src/lifecycle/discovery/DiscoveryURL.h"

namespace {

constexpr size_t kShownText1Length = 199;
constexpr size_t kShownText2Length = 99;

// By hint. Only companies that accept cards without the service have codes.
constexpr const char* DiscoveryPriorityCodeTable[] = {"puned", "putime", "puecom", "puint", "pusat"};

}  // namespace

void PEXDiscoveryMessage::Init(int32_t index, Kind newKind, PEXDiscoveryCustomerGroup customers,
                               PEXDiscoveryExperimentalGroup experiment) {
    *this = {.id = index + 1,
             .kind = newKind,
             .customerGroup = customers,
             .experimentalGroup = experiment,
             .text1 = "Corvex Pexward",
             .text2 = "Learn More",
             .linkId = DiscoveryLink::kPortalContent};
}

Util::TString PEXDiscoveryMessage::GetText1() const {
    return Util::TString::TStringFromCStringN(dynamic ? ownedText1.c_str() : text1, kShownText1Length);
}

Util::TString PEXDiscoveryMessage::GetText2() const {
    return Util::TString::TStringFromCStringN(dynamic ? ownedText2.c_str() : text2, kShownText2Length);
}

Util::TString PEXDiscoveryMessage::GetPriorityCode() const {
    const bool hasCode = kind == kHint && customerGroup == PEXDiscoveryCustomerGroup::kAcceptsCards &&
                         id >= 1 && id <= std::ssize(DiscoveryPriorityCodeTable);
    return hasCode ? DiscoveryPriorityCodeTable[id - 1] : "";
}
