/*
 * Keeps callbacks in the order they were advised and calls them on request.
 */
#include "platform/host/AdvisorSite.h"

#include <algorithm>

void CSimpleAdvisorSite::Advise(CBFunctor0 callback) {
    m_callbacks.push_back(callback);
}

void CSimpleAdvisorSite::Unadvise(CBFunctor0 callback) {
    const auto found = std::find(m_callbacks.begin(), m_callbacks.end(), callback);
    if (found != m_callbacks.end()) m_callbacks.erase(found);
}

void CSimpleAdvisorSite::AdviseAll(CBFunctor0 skipped) const {
    // Walks a copy, because a callback may advise or unadvise while the loop runs; one unadvised
    // meanwhile is skipped.
    const std::vector<CBFunctor0> atStart = m_callbacks;
    for (const CBFunctor0& callback : atStart) {
        const bool stillAdvised =
            std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end();
        if (stillAdvised && callback != skipped) callback();
    }
}
