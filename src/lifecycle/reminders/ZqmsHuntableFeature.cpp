/*
 * Keeps the fixed features in one table, and the named accessors return references into it by
 * position, so the order of the rows and the indexes must change together.
 */
#include "src/lifecycle/reminders/ZqmsHuntableFeature.h"

#include <utility>

ZqmsHuntableFeature::ZqmsHuntableFeature(Util::TString longName, Util::TString shortName,
                                         Util::TString messageId)
    : m_longName(std::move(longName)), m_shortName(std::move(shortName)), m_messageId(std::move(messageId)) {}

std::span<const ZqmsHuntableFeature> ZqmsHuntableFeature::HuntableFeatureTable() {
    // A function-local static is built once, on the first call, so static objects elsewhere can
    // use the table during start-up, whatever the order in which they are built.
    static const ZqmsHuntableFeature table[] = {
        {"Vrendle Repeat Charges", "Vrendle", "Vrendle.Hunting.Data"},
        {"Dask Keyed Sales", "Dask", "Dask.Hunting.Data"},
        {"Tressan Invoice Desk", "Tressan", "Tressan.Hunting.Data"},
        {"Olmet Payout Tracker", "Olmet", "Olmet.Hunting.Data"},
    };
    return table;
}

const ZqmsHuntableFeature& ZqmsHuntableFeature::Vrendle() {
    return HuntableFeatureTable()[0];
}

const ZqmsHuntableFeature& ZqmsHuntableFeature::Dask() {
    return HuntableFeatureTable()[1];
}

const ZqmsHuntableFeature& ZqmsHuntableFeature::Tressan() {
    return HuntableFeatureTable()[2];
}

const ZqmsHuntableFeature& ZqmsHuntableFeature::Olmet() {
    return HuntableFeatureTable()[3];
}
