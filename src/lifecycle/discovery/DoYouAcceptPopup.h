// The pop-up that asks whether the company accepts cards or, if it does, online payments. It asks at most
// once a year.
#pragma once

#include "src/lifecycle/discovery/DiscoveryPopup.h"

class ZQ_EXPORT DoYouAcceptPopup final : public DiscoveryPopup {
public:
    int timeForDiscoveryMessaging(CTransactionForm* form) override;
    HRESULT renderDiscoveryMessaging(CTransactionForm* form) override;
    // kSkipNext and kSkipped take effect, and still give E_FAIL.
    HRESULT bumpDiscoveryState(PEXDiscoveryOutcome outcome, int optOut) override;

    PEXDiscoveryExperimentalGroup ensureABtestGroup();
    // Nothing for a group to which no question is put.
    static std::optional<PEXDiscoveryMessage> getIndexedDiscoveryMessageIfAny(
        PEXDiscoveryCustomerGroup customers, PEXDiscoveryExperimentalGroup experiment, int32_t index);

    // Whether the next Sales Receipt is spared the question.
    bool getSuppressOnce();
    void setSuppressOnce(bool suppress);

    // Closing the dialog leaves nothing to clean up.
    void OnClose() {}

private:
    enum class Question { kCreditCards, kOnlinePayments };

    bool ChooseQuestion(CTransactionForm* form);
    bool FirstQuestionIsDue();
    HRESULT Record(PEXDiscoveryOutcome outcome);
    HRESULT RecordAnswer(bool yes);

    static intptr_t DoYouAcceptPopupFormProc(FormWinTag* window, FormEvent event, FormObjTag* object,
                                             int16_t objectId, intptr_t first, intptr_t second);
    intptr_t OnButtonClick(int16_t button);
    void OnGetData(FormWinTag* window) const;
    void showCurrentDiscoveryMessages(FormWinTag* window) const;

    Question m_question = Question::kCreditCards;
};
