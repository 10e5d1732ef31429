// How the host reads its reminders about online payments that wait to be downloaded ("hunting"). Each
// feature has one delivered message. A download after that message was sent, an "interim" one, makes its
// totals stale until a message with another date arrives. A message that cannot be read changes nothing.
// User-interface thread only. Exhausted memory throws _com_error.
#pragma once

#include "platform/host/Money.h"
#include "src/lifecycle/reminders/ZqmsHuntableFeature.h"

struct IMessage;

class ZQ_EXPORT ZqmsHuntingUtil {
public:
    using Feature = ZqmsHuntableFeature;

    static constexpr size_t kRemindNameSize = 81;

    // ---- Counts and amounts. After a failure they are as the caller set them.

    // `interim` is set in any case.
    static HRESULT GetOnlinePaymentsData(const Feature& feature, int32_t* count, BalType* amount,
                                         bool* interim);
    // Leaves out unknown names, and features whose reminder is missing or stale.
    static HRESULT GetOnlinePaymentsDataForFeatures(const char* const shortNames[], int names, int32_t* total,
                                                    BalType* sum);
    static HRESULT GetOnlinePaymentsDataForTransactionalFeatures(int32_t* total, BalType* sum);
    static HRESULT GetOnlinePaymentsDataForOlmetfeature(int32_t* count, BalType* amount, bool* interim);

    static HRESULT GetOnlinePaymentsDataGivenMessage(IMessage* message, Util::TString& date);
    // Unlike the other two, this accepts a body that ends after the count.
    static HRESULT GetOnlinePaymentsDataGivenMessage(IMessage* message, int32_t* count);
    static HRESULT GetOnlinePaymentsDataGivenMessage(IMessage* message, int32_t* count, BalType* amount,
                                                     Util::TString& date);

    // ---- Messages.

    // `name` holds kRemindNameSize characters and `amount` kMoneyTextSize; `second` is emptied. Writes
    // nothing for a message that is no readable reminder.
    static void BuildRemindLineForZqmsHunting(IMessage* message, char* name, char* second, char* amount,
                                              Util::TString& action);
    static bool IsMessageOfDownloadableFeature(IMessage* message);
    static bool IsOldHuntingMessage(IMessage* message);
    static HRESULT GetHuntableFeatureGivenMessage(IMessage* message, const Feature** feature);
    static HRESULT GetHuntableFeatureGivenShortName(const char* shortName, const Feature** feature);

    // ---- Interim downloads. A date is that of the feature's present reminder.

    static bool InterimDownloadOccurredForFeature(const Feature& feature, const Util::TString& date);
    static bool InterimDownloadOccurredForFeature(const Feature& feature, IMessage* message);
    static void EnsureLatestInterimStateForFeature(const Feature& feature);
    static void EnsureLatestInterimStateForFeature(const Feature& feature, const Util::TString& date);
    // Records the date, so it is new only once.
    static bool HaveNewHuntingDataForFeature(const Feature& feature, const Util::TString& date);
    static void ClearInterimHuntingStateForFeature(const Feature& feature);

    // ---- The channel on which the reminders arrive.

    static bool HasHuntingChannelBeenUpdated(const Util::TString& stamp);
    // The day of the last update, as "05/17/2024", and the host's stamp of it; empty when unknown.
    static void FillLastUpdatedString(Util::TString& text);
    static void FillRawLastUpdatedString(Util::TString& text);
    static bool AutomaticUpdateTurnedOff();
    static bool ServiceChannelTurnedOff();
    static const char* HuntingMessageChannelName();
    static const char* OldHuntingMessageID();

    // ---- Questions of the host's display that always have the same answer.

    static bool NoCCDepositsTotalAvailable();
    static bool NoOnlinePaymentsTotalAvailable();
    static bool HuntingTotalTooBigToDisplay(const BalType& total);
    static bool HuntingTotalTooBigToDisplayCents(const BalType& total);
    // Leaves the text as it is.
    static void FillLastUpdatedHovertext(Util::TString& text);
};
