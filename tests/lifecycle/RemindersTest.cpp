#include "src/gateway/ReconProperties.h"
#include "src/lifecycle/DeliveredMessages.h"
#include "src/lifecycle/reminders/ZqmsHuntingUtil.h"
#include "src/module/Notifications.h"
#include "standin/host/MessageChannel.h"
#include "tests/fixtures/CommandTest.h"

namespace {

using Feature = ZqmsHuntableFeature;
using Hunting = ZqmsHuntingUtil;
using Totals = std::pair<int32_t, BalType>;

constexpr const char* kState = "Corvex:ZQMS:Hunting";
constexpr const char* kDask = "Dask.Hunting.Data";
constexpr const char* kThreePayments = "Dask Keyed Sales,3,125.5,2024-05-17";
constexpr const char* kNoLine = "?|?|?|?";

class RemindersTest : public CommandTest {
protected:
    // Replaces an earlier message of the name.
    ComPtr<IMessage> Deliver(const char* name, const std::string& body) {
        auto found = std::find_if(channel.messages.begin(), channel.messages.end(),
                                  [&](const auto& message) { return message.name == name; });
        if (found == channel.messages.end())
            found = channel.messages.insert(found, {name, "", "zqw:download"});
        found->body = body;
        ComPtr<IMessage> message;
        EXPECT_EQ(FindDeliveredMessage(name, message), S_OK);
        return message;
    }

    static std::string Line(const ComPtr<IMessage>& message) {
        char name[Hunting::kRemindNameSize] = "?", second[2] = "?", amount[kMoneyTextSize] = "?";
        Util::TString action = "?";
        Hunting::BuildRemindLineForZqmsHunting(message.Get(), name, second, amount, action);
        return std::string(name) + "|" + second + "|" + amount + "|" + action.str();
    }

    static Totals Waiting() {
        Totals totals{-1, Cents(-1)};
        EXPECT_EQ(Hunting::GetOnlinePaymentsDataForTransactionalFeatures(&totals.first, &totals.second),
                  S_OK);
        return totals;
    }

    static void Download(const char* messageId) {
        SetZqmsReconProperty(kState, messageId, 1, _variant_t("1"));
    }
    static std::string Stored(const char* key) {
        _variant_t value;
        GetZqmsReconProperty(kState, key, 1, value);
        return value.ToText();
    }

    standin::MessageChannel& channel = world.Get<standin::MessageChannel>();
};

TEST_F(RemindersTest, ADownloadSilencesAReminderUntilTheNextArrives) {
    Download(kDask);
    const auto message = Deliver(kDask, kThreePayments);
    EXPECT_EQ(Line(message), "Dask Keyed Sales||125.50|zqw:download");
    EXPECT_EQ(Stored("Dask.Hunting.Data_last_updated"), "2024-05-17");
    EXPECT_TRUE(Hunting::IsMessageOfDownloadableFeature(message.Get()));

    Download(kDask);
    EXPECT_EQ(Line(message), "Dask Keyed Sales||0.00|zqw:download");
    EXPECT_FALSE(Hunting::IsMessageOfDownloadableFeature(message.Get()));
    EXPECT_EQ(Waiting(), Totals(0, Cents(0)));

    Deliver(kDask, "Dask,1,9.99," + std::string(200, 'd'));
    Hunting::EnsureLatestInterimStateForFeature(Feature::Dask());
    EXPECT_EQ(Stored(kDask), "");
    EXPECT_EQ(Stored("Dask.Hunting.Data_last_updated"), std::string(55, 'd'));
    EXPECT_EQ(Waiting(), Totals(1, Cents(999)));
}

TEST_F(RemindersTest, TotalsCoverTheKnownFeaturesThatHoldPayments) {
    Deliver(kDask, kThreePayments);
    Deliver("Vrendle.Hunting.Data", std::string(300, 'V') + ", 2, 10.25");
    Deliver("Tressan.Hunting.Data", "Tressan,40");
    Deliver("Olmet.Hunting.Data", "Olmet,500,500,2024-05-17");
    EXPECT_EQ(Waiting(), Totals(5, Cents(13575)));

    const char* const names[] = {"vrendle", "Olmet", nullptr, "Dask"};
    Totals totals;
    EXPECT_EQ(Hunting::GetOnlinePaymentsDataForFeatures(names, 4, &totals.first, &totals.second), S_OK);
    EXPECT_EQ(totals, Totals(3, Cents(12550)));
}

TEST_F(RemindersTest, AReminderThatCannotBeReadChangesNothing) {
    Deliver(kDask, kThreePayments);
    Waiting();
    Download(kDask);
    const auto expectUntouched = [&] {
        Totals data{7, Cents(7)};
        bool interim = false;
        EXPECT_TRUE(
            FAILED(Hunting::GetOnlinePaymentsData(Feature::Dask(), &data.first, &data.second, &interim)));
        Hunting::EnsureLatestInterimStateForFeature(Feature::Dask());
        EXPECT_EQ(data, Totals(7, Cents(7)));
        EXPECT_TRUE(interim);
        EXPECT_EQ(Stored("Dask.Hunting.Data_last_updated"), "2024-05-17");
    };

    for (const char* body : {"", "Dask", "Dask,3", ",3,1,d", "Dask,x,1,d", "Dask,-3,1,d",
                             "Dask,4294967296,1,d", "Dask,3,,d", "Dask,3,nan,d", "Dask,3,1e999,d"}) {
        SCOPED_TRACE(body);
        const auto message = Deliver(kDask, body);
        EXPECT_EQ(Line(message), kNoLine);
        EXPECT_FALSE(Hunting::IsMessageOfDownloadableFeature(message.Get()));
        expectUntouched();
    }
    channel.messages.clear();
    expectUntouched();
}

TEST_F(RemindersTest, NoFailureOfTheHostWipesTheMarkOfADownload) {
    Deliver(kDask, kThreePayments);
    Waiting();
    Download(kDask);
    for (int call = 1;; ++call) {
        faults.FailNth(call);
        try {
            Waiting();
        } catch (const _com_error& error) {
            EXPECT_EQ(error.Error(), E_OUTOFMEMORY);
        }
        const std::string struck = faults.Struck();
        faults.Clear();
        ASSERT_EQ(Stored(kDask), "1") << struck;
        if (struck.empty()) break;
    }
}

TEST_F(RemindersTest, OnlyAPositiveCountOfAPaymentFeatureCanBeDownloaded) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {kDask, "Dask,3", true},
        {kDask, "Dask,2147483647", true},
        {kDask, "Dask,2147483648", false},
        {kDask, "Dask,0,1,d", false},
        {"Olmet.Hunting.Data", "Olmet,3,1,d", false},
        {"Other.Hunting.Data", "Other,3,1,d", false},
    };
    for (const auto& [name, body, downloadable] : cases)
        EXPECT_EQ(Hunting::IsMessageOfDownloadableFeature(Deliver(name, body).Get()), downloadable) << body;
}

TEST_F(RemindersTest, AReadableTressanReminderRetiresTheOldOne) {
    const auto old = Deliver("VLD.Payments.ReceivePayment", kThreePayments);
    EXPECT_TRUE(Hunting::IsOldHuntingMessage(old.Get()));
    EXPECT_EQ(Line(old), kNoLine);
    Line(Deliver(kDask, kThreePayments));
    Line(Deliver("Tressan.Hunting.Data", "Tressan"));
    EXPECT_EQ(channel.messages[0].flag, 0);
    Line(Deliver("Tressan.Hunting.Data", "Tressan,1,5,d"));
    EXPECT_EQ(channel.messages[0].flag, 1);
}

TEST_F(RemindersTest, TheChannelTellsItsLastUpdateAndItsSwitches) {
    const std::pair<const char*, const char*> stamps[] = {
        {"2024_5_17_9_30", "05/17/2024"}, {"2024_5_17", ""}, {"May_17_2024_", ""}, {"", ""}};
    for (const auto& [stamp, day] : stamps) {
        channel.lastUpdate = stamp;
        Util::TString text = "old", raw = "old";
        Hunting::FillLastUpdatedString(text);
        Hunting::FillRawLastUpdatedString(raw);
        EXPECT_EQ(text, day);
        EXPECT_EQ(raw, stamp);
    }

    EXPECT_TRUE(Hunting::HasHuntingChannelBeenUpdated("a"));
    SetZqmsReconProperty(kState, "LastUpdate", 1, _variant_t("a"));
    EXPECT_FALSE(Hunting::HasHuntingChannelBeenUpdated("a"));

    channel.channelDownload = false;
    EXPECT_FALSE(Hunting::AutomaticUpdateTurnedOff());
    EXPECT_TRUE(Hunting::ServiceChannelTurnedOff());
    faults.Fail("DeliverySystemServiceManager::GetGlobalBackgroundDownloadEnabled");
    faults.Fail("DeliverySystemServiceManagerChannel::SetCurrentChannel");
    EXPECT_TRUE(Hunting::AutomaticUpdateTurnedOff());
    EXPECT_FALSE(Hunting::ServiceChannelTurnedOff());
}

TEST_F(RemindersTest, TheRefreshCommandTellsTheHost) {
    struct : CNotify<CNotifyZqmsHunting> {
        void OnNotify(const CNotifyZqmsHunting*) override { ++heard; }
        int heard = 0;
    } listener;
    EXPECT_EQ(Run("zqw:refresh_hunting_UI"), S_OK);
    EXPECT_EQ(listener.heard, 1);
}

}  // namespace
