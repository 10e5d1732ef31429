/*
 * Supplies what the discovery pop-ups share: the state of the opt-out box, the draw of an A/B
 * group, the check for the value store and the opening of the dialog. RunDialog hands the host
 * this object and a binder for the box; the derived form procedure gets the object back through
 * PopupOf.
 */
#include "src/lifecycle/discovery/DiscoveryPopup.h"

#include <cstdlib>

#include "platform/host/EntryForms.h"
#include "platform/windows/Files.h"
#include "src/module/Module.h"
#include "src/support/Log.h"

bool DiscoveryPopup::OnCreate(FormWinTag*) {
    return true;
}

// Changes the member alone. The choice is stored when a derived class passes it to
// bumpDiscoveryState.
HRESULT DiscoveryPopup::SetDoYouAcceptOptOut(const bool& optOut, CBFunctor0) {
    m_optOut = optOut;
    return S_OK;
}

bool DiscoveryPopup::GetDoYouAcceptOptOut() const {
    return m_optOut;
}

FOBinder<bool>* DiscoveryPopup::DoYouAcceptOptOutBinder() {
    return new FOBinder<bool>({this, &DiscoveryPopup::SetDoYouAcceptOptOut},
                              {this, &DiscoveryPopup::GetDoYouAcceptOptOut});
}

// A stored group is returned as it is. Otherwise an odd random number gives side a and an even one
// side b, and the result is stored so that later calls agree. If reading throws, the answer is
// side b; without a store the drawn side is returned but not kept, and the failure is logged.
PEXDiscoveryExperimentalGroup DiscoveryPopup::StoredOrDrawnGroup(const ABTest& test) {
    PEXDiscoveryExperimentalGroup group = test.b;
    try {
        ensureAVMcache();
        if (const auto stored = m_theAVMcache.Number(test.key))
            return static_cast<PEXDiscoveryExperimentalGroup>(*stored);
        if (std::rand() % 2 != 0) group = test.a;
        m_theAVMcache.SetNumber(test.key, static_cast<int32_t>(group));
        if (m_theAVMcache) return group;
    } catch (...) {
        // Reported below, as a missing store is.
    }
    ZQ_LOG_ERROR(
        "CatchErrorReconcile: m_theAVMcache GetLastError:%d Error in file %s in function ensureABtestGroup",
        static_cast<int>(GetLastError()), test.file);
    return group;
}

bool DiscoveryPopup::RequireAVMcache(const char* file, const char* function) {
    ensureAVMcache();
    if (m_theAVMcache) return true;
    ZQ_LOG_ERROR("CatchErrorReconcile: m_theAVMcache is null Error in file %s in function %s", file,
                 function);
    return false;
}

HRESULT DiscoveryPopup::RunDialog(CTransactionForm* form, int16_t dialogId, FormProc procedure,
                                  int16_t optOutBox) {
    ensureAVMcache();
    // The message must have been chosen by timeForDiscoveryMessaging beforehand.
    if (!m_currentMessage) return E_FAIL;
    FormWinTag* const below = form ? form->GetFormWin() : nullptr;
    int16_t closingButton = 0;
    // Here `this` is a DiscoveryPopup pointer, the type to which PopupOf casts the ref-con back.
    // Passing a pointer of another type would break that cast.
    FormWinCreate({GetPEXInstance(), dialogId, procedure, this, below ? FormWinGetWindow(below) : nullptr},
                  closingButton, {{optOutBox, DoYouAcceptOptOutBinder()}});
    m_shown = true;
    return S_OK;
}
