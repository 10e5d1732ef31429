// What a discovery pop-up shows: a hint or a question, either built in or delivered by the host.
#pragma once

#include <cstdint>
#include <string>

#include "platform/shared/TString.h"

// The numbers of these enumerations are persisted, and go into the tracking tag of a link.
enum class PEXDiscoveryCustomerGroup : int32_t {
    kSubscriber = 0,
    kAcceptsCards = 1,  // Without the card service.
    kUndetermined = 2,
    kECommerceProspect = 4,  // A subscriber, too.
};

enum class PEXDiscoveryExperimentalGroup : int32_t {
    kNone = 0,
    kAcceptorA = 3,
    kAcceptorB = 4,
    kNonacceptorA = 5,
    kNonacceptorB = 6,
};

// A value: a copy shares the built-in texts, which are static, and owns its delivered ones.
struct PEXDiscoveryMessage {
    enum Kind : int32_t { kHint = 0, kQuestion = 1 };
    // The occasion on which a form asks. Only the first can lead to a hint.
    enum PEXDiscoveryMessagingContext : int32_t { kHintContext = 1, kCustomerChangedContext = 2 };

    // Makes this the plain message on which a delivered one is built.
    void Init(int32_t index, Kind newKind, PEXDiscoveryCustomerGroup customers,
              PEXDiscoveryExperimentalGroup experiment);

    // Each is cut to what a pop-up has room for.
    Util::TString GetText1() const;
    Util::TString GetText2() const;
    // Tells the sign-up page which hint brought the visitor; empty for most messages.
    Util::TString GetPriorityCode() const;

    int32_t id = 0;  // Counts from 1 within its list.
    Kind kind = kHint;
    PEXDiscoveryCustomerGroup customerGroup = PEXDiscoveryCustomerGroup::kUndetermined;
    PEXDiscoveryExperimentalGroup experimentalGroup = PEXDiscoveryExperimentalGroup::kNone;
    bool dynamic = false;    // Delivered: the owned texts stand in for the built-in ones.
    const char* text1 = "";  // The message.
    const char* text2 = "";  // The link's label, or the question.
    int32_t linkId = 0;      // See DiscoveryURL.h.
    std::string ownedText1;
    std::string ownedText2;
    std::string suppliedURL;
};
