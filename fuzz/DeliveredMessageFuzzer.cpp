// The input, up to its first NUL, is the body of a reminder, a hint and a question; the rest is their action
// text and the channel's update stamp.
#include <cstdlib>
#include <string_view>

#include "src/gateway/ReconProperties.h"
#include "src/lifecycle/DeliveredMessages.h"
#include "src/lifecycle/discovery/DidYouKnowPopup.h"
#include "src/lifecycle/discovery/DiscoveryURL.h"
#include "src/lifecycle/discovery/DoYouAcceptPopup.h"
#include "src/lifecycle/reminders/ZqmsHuntingUtil.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/MessageChannel.h"

namespace {

using Experiment = PEXDiscoveryExperimentalGroup;
using Group = PEXDiscoveryCustomerGroup;

constexpr const char* kReminder = "Tressan.Hunting.Data";

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckPopup(const std::optional<PEXDiscoveryMessage>& message) {
    // A message must come back whatever the body holds, so an empty optional is a failure too. It
    // is tested first because the later checks dereference it.
    Require(message && !message->GetText1().IsEmpty() && !message->GetText2().IsEmpty());
    Require(message->ownedText1.size() <= 199 && message->ownedText2.size() <= 103);
    Require(message->linkId >= 0 && message->linkId <= DiscoveryLink::kLast);
    Require(GetDiscoveryURL(*message).size() <= kMaxDiscoveryURLLength);
}

void CheckReminder() {
    // Marks the reminder as downloaded before anything is read; the last check below expects that
    // mark to outlast a body that cannot be read.
    SetZqmsReconProperty("Corvex:ZQMS:Hunting", kReminder, 1, _variant_t("downloaded"));
    ComPtr<IMessage> message;
    Require(SUCCEEDED(FindDeliveredMessage(kReminder, message)));

    // The buffers start out empty, so that an empty `name` at the end shows that no line was
    // built.
    char name[ZqmsHuntingUtil::kRemindNameSize] = "", second[1] = "", money[kMoneyTextSize] = "";
    Util::TString text;
    ZqmsHuntingUtil::BuildRemindLineForZqmsHunting(message.Get(), name, second, money, text);
    ZqmsHuntingUtil::IsMessageOfDownloadableFeature(message.Get());
    ZqmsHuntingUtil::FillLastUpdatedString(text);

    // A body that cannot be read gives no line, and leaves the mark of the download.
    int32_t count = 0;
    BalType amount;
    bool interim = false;
    const HRESULT result =
        ZqmsHuntingUtil::GetOnlinePaymentsData(ZqmsHuntableFeature::Tressan(), &count, &amount, &interim);
    // The conditional splits the whole test: success needs a name, while failure needs both an
    // empty name and `interim` set.
    Require(SUCCEEDED(result) ? *name != '\0' : *name == '\0' && interim);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input builds its own World, so messages pushed for one input do not turn up in the
    // next.
    standin::World world;
    world.Get<standin::Journal>().StopRecording();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string body(TakeUntil(input, '\0'));
    // Skips the NUL that ended the body: "ab", NUL, "cd" gives the body "ab" and the rest "cd".
    // Without a NUL nothing is left, and substr(1) on an empty view would throw, hence the 0.
    const std::string rest(input.substr(input.empty() ? 0 : 1));
    auto& channel = world.Get<standin::MessageChannel>();
    channel.lastUpdate = rest;
    for (const char* name : {kReminder, "PEXDiscovery.DYK.AcceptorA.1", "PEXDiscovery.DYA.NonacceptorA.0"})
        channel.messages.push_back({name, body, rest});

    CheckPopup(
        DidYouKnowPopup::getIndexedDiscoveryMessageIfAny(Group::kAcceptsCards, Experiment::kAcceptorA, 0));
    CheckPopup(DoYouAcceptPopup::getIndexedDiscoveryMessageIfAny(Group::kUndetermined,
                                                                 Experiment::kNonacceptorA, 0));
    CheckReminder();
    return 0;
}
