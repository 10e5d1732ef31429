// The delivered messages that replace the built-in hints and questions.
#include "platform/shared/Numbers.h"
#include "src/lifecycle/DeliveredMessages.h"
#include "src/lifecycle/discovery/DiscoveryURL.h"
#include "src/lifecycle/discovery/PEXDiscoveryOpportunity.h"
#include "src/support/Format.h"

using Experiment = PEXDiscoveryExperimentalGroup;
using Kind = PEXDiscoveryMessage::Kind;

namespace {

constexpr size_t kHintBodyLength = 399;
constexpr size_t kQuestionBodyLength = 299;
constexpr size_t kText1Width = 199;
constexpr size_t kText2Width = 103;
constexpr size_t kLinkWidth = 103;
constexpr size_t kLinkNumberWidth = 2;

struct Fields {
    std::string_view text1;
    std::string_view text2;
    std::string_view link;  // Of a hint only.
};

Util::TString NameOf(Kind kind, Experiment experiment, int32_t index) {
    if (kind == Kind::kHint) {
        return Format("PEXDiscovery.DYK.%s.%d",
                      experiment == Experiment::kAcceptorA ? "AcceptorA" : "AcceptorB", index + 1);
    }
    return Format("PEXDiscovery.DYA.%s.%d",
                  experiment == Experiment::kNonacceptorA ? "NonacceptorA" : "NonacceptorB", index);
}

bool Fits(std::string_view field, size_t width) {
    return !field.empty() && field.size() <= width;
}

// A hint reads "text1:...|text2:...|URL:...", and a question "text1:...|text2:...".
std::optional<Fields> Split(Kind kind, std::string_view body) {
    Fields fields;
    if (!TakePrefix(body, "text1:")) return std::nullopt;
    fields.text1 = TakeUntil(body, '|');
    if (!TakePrefix(body, "|text2:")) return std::nullopt;

    if (kind == Kind::kHint) {
        fields.text2 = TakeUntil(body, '|');
        if (!TakePrefix(body, "|URL:")) return std::nullopt;
        fields.link = FirstWord(body);
        if (!Fits(fields.link, kLinkWidth)) return std::nullopt;
    } else {
        SkipWhiteSpace(body);
        fields.text2 = body;
    }
    if (!Fits(fields.text1, kText1Width) || !Fits(fields.text2, kText2Width)) return std::nullopt;
    return fields;
}

// The whole body is judged first, so that cutting it cannot make an over-long field pass.
std::optional<Fields> ReadBody(Kind kind, std::string_view body) {
    if (!Split(kind, body)) return std::nullopt;
    return Split(kind, body.substr(0, kind == Kind::kHint ? kHintBodyLength : kQuestionBodyLength));
}

void ChooseLink(std::string_view field, IMessage* message, PEXDiscoveryMessage& hint) {
    hint.linkId = DiscoveryLink::kWelcome;
    if (field.size() > kLinkNumberWidth) return;
    const std::optional<int32_t> number = ParseInt(field);
    if (!number) return;
    if (*number == DiscoveryLink::kSupplied)
        PEXDiscoveryOpportunity::allocateSuppliedURLstring(message, &hint);
    else if (*number >= DiscoveryLink::kWelcome && *number <= DiscoveryLink::kLast)
        hint.linkId = *number;
}

}  // namespace

std::optional<PEXDiscoveryMessage> PEXDiscoveryOpportunity::getDynamicDiscoveryMessage(
    Kind kind, PEXDiscoveryCustomerGroup customers, Experiment experiment, int32_t index) {
    ComPtr<IMessage> message;
    if (FAILED(FindDeliveredMessage(NameOf(kind, experiment, index).c_str(), message))) return std::nullopt;
    const std::string body = MessageBody(message.Get());
    const std::optional<Fields> fields = ReadBody(kind, body);
    if (!fields) return std::nullopt;

    PEXDiscoveryMessage record;
    record.Init(index, kind, customers, experiment);
    record.dynamic = true;
    record.ownedText1 = fields->text1;
    record.ownedText2 = fields->text2;
    if (kind == Kind::kHint) ChooseLink(fields->link, message.Get(), record);
    return record;
}

HRESULT PEXDiscoveryOpportunity::allocateSuppliedURLstring(IMessage* message, PEXDiscoveryMessage* record) {
    constexpr std::string_view kMark = "url=";
    const std::string action = MessageAction(message).substr(0, kMaxDiscoveryURLLength);
    const size_t mark = action.find(kMark);
    const std::string_view url =
        FirstWord(std::string_view(action).substr(mark == std::string::npos ? 0 : mark + kMark.size()));
    if (url.empty() || !record) return E_FAIL;

    record->suppliedURL = url;
    record->linkId = DiscoveryLink::kSupplied;
    return S_OK;
}
