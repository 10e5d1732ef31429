/*
 * Checks which payment commands the menus offer as subscriptions are added, starting from a
 * profile with none. Each subscription changes the profile, and the menus are then asked what is
 * available. The toolbar is looked at only after the deferred work has run.
 */
#include "standin/World.h"
#include "standin/host/DeferredWork.h"
#include "standin/host/Menus.h"
#include "standin/host/Profile.h"
#include "standin/zqhost/Chapter.h"

namespace zqhost {
namespace {

using standin::The;

constexpr const char* kProcessCards = "zqw:process_credit_card_pmts";
constexpr const char* kSignUp = "zqw:learn_about_processing_credit_cards?src=zq_learn_mu";

void Subscribe() {
    const auto& menus = The<standin::Menus>();
    auto& profile = The<standin::Profile>();
    Step(menus.IsAvailable(kSignUp) && !menus.IsAvailable(kProcessCards),
         "Without a subscription, the menus offer to sign up but not to process cards.");

    profile.Subscribe("MRCHCARD");
    Step(menus.IsAvailable(kProcessCards) && !menus.IsAvailable(kSignUp),
         "The card service becomes active: processing cards is offered, and signing up no longer.");

    profile.Subscribe("KEYCHECK");
    profile.Subscribe("SCANCHECK");
    // The rebuild is put off until this call. That is how three subscriptions can lead to a single
    // rebuild, and why the count is read only afterwards.
    The<standin::DeferredWork>().RunAll();
    Step(menus.Holds("AllKwsServices") && menus.toolbarRebuilds == 1,
         "Both check services follow. The three changes rebuild the toolbar once.");
}

const Chapter kChapter(Turn::kSubscriptions, "Subscriptions", Subscribe);

}  // namespace
}  // namespace zqhost
