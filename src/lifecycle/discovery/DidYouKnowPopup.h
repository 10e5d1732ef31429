// The pop-up that gives hints about the card service to the administrator of a company that accepts cards
// without it. Five hints take turns, each shown at most once in its twelve weeks.
#pragma once

#include "src/lifecycle/discovery/DiscoveryPopup.h"

class DidYouKnowPopup final : public DiscoveryPopup {
public:
    int timeForDiscoveryMessaging(CTransactionForm* form) override;
    HRESULT renderDiscoveryMessaging(CTransactionForm* form) override;
    HRESULT bumpDiscoveryState(PEXDiscoveryOutcome outcome, int optOut) override;

    PEXDiscoveryExperimentalGroup ensureABtestGroup();
    // Nothing for a group that gets no hints, or an index that has none.
    static std::optional<PEXDiscoveryMessage> getIndexedDiscoveryMessageIfAny(
        PEXDiscoveryCustomerGroup customers, PEXDiscoveryExperimentalGroup experiment, int32_t index);

    // Whether the next hint is skipped.
    bool getSuppressOnce();
    HRESULT setSuppressOnce(bool suppress);

private:
    std::optional<int32_t> IndexOfDueHint();
    HRESULT RecordHintSeen();

    static intptr_t DidYouKnowPopupFormProc(FormWinTag* window, FormEvent event, FormObjTag* object,
                                            int16_t objectId, intptr_t first, intptr_t second);
    void OnEvent(FormWinTag* window, FormEvent event, int16_t objectId);
    void OnButtonClick(int16_t button);
    void OnGetData(FormWinTag* window) const;
    void OpenLink() const;
};
