// HostToolkit: a list of callbacks that are told of a change.
#pragma once

#include <vector>

#include "platform/shared/Functors.h"
#include "platform/windows/Types.h"

class ZQ_EXPORT CSimpleAdvisorSite {
public:
    void Advise(CBFunctor0 callback);
    // Removes one equal callback, if there is one.
    void Unadvise(CBFunctor0 callback);
    // Calls them, oldest first, except `skipped`. One that is removed meanwhile is not called.
    void AdviseAll(CBFunctor0 skipped = {}) const;

private:
    std::vector<CBFunctor0> m_callbacks;
};
