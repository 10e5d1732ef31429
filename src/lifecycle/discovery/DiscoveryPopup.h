// What the two discovery pop-ups have in common: a dialog with an opt-out box, and an A/B group.
#pragma once

#include "platform/host/Forms.h"
#include "platform/shared/FOBinder.h"
#include "src/lifecycle/discovery/PEXDiscoveryOpportunity.h"

class ZQ_EXPORT DiscoveryPopup : public PEXDiscoveryOpportunity {
public:
    virtual bool OnCreate(FormWinTag* window);
    virtual HRESULT SetDoYouAcceptOptOut(const bool& optOut, CBFunctor0 completion);
    virtual bool GetDoYouAcceptOptOut() const;

    // New, and the caller's.
    FOBinder<bool>* DoYouAcceptOptOutBinder();

protected:
    struct ABTest {
        const char* key;
        PEXDiscoveryExperimentalGroup a;
        PEXDiscoveryExperimentalGroup b;
        const char* file;  // As the log names it.
    };

    DiscoveryPopup() = default;
    DiscoveryPopup(const DiscoveryPopup&) = default;
    DiscoveryPopup& operator=(const DiscoveryPopup&) = default;
    ~DiscoveryPopup() = default;

    // The company's side of the test, which is drawn by lot the first time.
    PEXDiscoveryExperimentalGroup StoredOrDrawnGroup(const ABTest& test);
    // Whether there is a store; its absence is logged under the two names.
    bool RequireAVMcache(const char* file, const char* function);

    // The dialog's ref-con points at this base.
    HRESULT RunDialog(CTransactionForm* form, int16_t dialogId, FormProc procedure, int16_t optOutBox);
    template <class Popup>
    static Popup& PopupOf(FormWinTag* window) {
        return static_cast<Popup&>(*static_cast<DiscoveryPopup*>(FormWinGetRefCon(window)));
    }

private:
    bool m_optOut = false;
};
