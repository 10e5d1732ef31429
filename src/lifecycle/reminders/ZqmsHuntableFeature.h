// A feature of the merchant service at which payments can wait to be downloaded.
#pragma once

#include <span>

#include "platform/shared/TString.h"

class ZQ_EXPORT ZqmsHuntableFeature {
public:
    ZqmsHuntableFeature(Util::TString longName, Util::TString shortName, Util::TString messageId);

    static std::span<const ZqmsHuntableFeature> HuntableFeatureTable();
    static const ZqmsHuntableFeature& Vrendle();
    static const ZqmsHuntableFeature& Dask();
    static const ZqmsHuntableFeature& Tressan();
    // The one that holds no payments.
    static const ZqmsHuntableFeature& Olmet();

    const Util::TString& GetLongName() const { return m_longName; }
    const Util::TString& GetShortName() const { return m_shortName; }
    // The name of the feature's reminder among the delivered messages.
    const Util::TString& GetMessageID() const { return m_messageId; }

    // The features are fixed, so these change nothing.
    void SetLongName(const Util::TString&) const {}
    void SetShortName(const Util::TString&) const {}
    void SetMessageID(const Util::TString&) const {}

private:
    Util::TString m_longName;
    Util::TString m_shortName;
    Util::TString m_messageId;
};
