#include "src/payments/PaymentMethods.h"

#include "platform/host/Names.h"
#include "src/module/Strings.h"

namespace {

struct WellKnownName {
    TextId name;
    PayMethod type;
};

constexpr WellKnownName kWellKnownNames[] = {
    {Text::kCash, PayMethod::kCash},
    {Text::kCheck, PayMethod::kCheck},
    {Text::kUnknownCard, PayMethod::kUnknownCard},
    {Text::kAmericanExpress, PayMethod::kAmericanExpress},
    {Text::kVisa, PayMethod::kVisa},
    {Text::kMasterCard, PayMethod::kMasterCard},
    {Text::kDiscover, PayMethod::kDiscover},
    {Text::kVisaInCapitals, PayMethod::kVisa},
    {Text::kMasterCardInTwoWords, PayMethod::kMasterCard},
    {Text::kDebitCard, PayMethod::kDebitCard},
    {Text::kGiftCard, PayMethod::kGiftCard},
    {Text::kECheck, PayMethod::kECheck},
};

}  // namespace

PayMethod InferTypeFromPaymentMethodName(const char* name) {
    if (!name || *name == '\0') return PayMethod::kOther;
    for (const WellKnownName& known : kWellKnownNames)
        if (LoadText(known.name).Equals(name, Util::kIgnoreCase)) return known.type;
    return PayMethod::kOther;
}

PayMethod EffectiveType(const CPayMeth& method) {
    const PayMethod type = method.GetType();
    return type == PayMethod::kOther ? InferTypeFromPaymentMethodName(method.GetName()) : type;
}
