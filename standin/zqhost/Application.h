// The order in which a host starts and stops the component. It is all in this header so that the tests,
// which link the component statically, can use it too.
#pragma once

#include "platform/host/SystemEvents.h"
#include "src/module/Module.h"
#include "src/payments/PaymentFactory.h"
#include "src/services/PaymentServicesCDS.h"
#include "standin/World.h"
#include "standin/host/Company.h"
#include "standin/host/DeferredWork.h"
#include "standin/windows/Loader.h"
#include "standin/windows/MessageQueue.h"

namespace standin {

// Keeps the component started while it lives, which must be within the life of the World.
class Application {
public:
    Application() {
        Loader::Attach(DllMain, GetModuleResources());
        m_startResult = PaymentFactory::InitializeModule();
        PaymentServicesCDS::InitComponent();
        const CNotifyInitMod initialised;
        CNotify<CNotifyInitMod>::NotifyAll(&initialised);
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() {
        if (m_running) Stop();
        Loader::Detach(DllMain);
    }

    HRESULT StartResult() const { return m_startResult; }

    // Closes the company file, when one is open, and gives the result of TerminateModule.
    HRESULT Stop() {
        m_running = false;
        if (SystemIsOpen()) The<Company>().Close();
        The<MessageQueue>().DispatchAll();
        The<DeferredWork>().RunAll();
        PaymentServicesCDS::UninitComponent();
        return PaymentFactory::TerminateModule();
    }

private:
    HRESULT m_startResult = E_FAIL;
    bool m_running = true;
};

}  // namespace standin
