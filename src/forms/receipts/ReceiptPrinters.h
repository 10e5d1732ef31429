// Printing the receipt of a card transaction, on paper or as a PDF for the payment service. A printer
// serves one job, on the user-interface thread. A transaction without a card record prints nothing.
#pragma once

#include <vector>

#include "platform/host/Printing.h"

class CARCreditCardPmtData;

class PrintCreditCardTransactionReceipt : public PrintGeneric {
public:
    enum ECopyOut { kMerchantCopy = 0, kCustomerCopy = 1, kBothCopies = 2 };

    int BuildFieldDataToPrint(PrintDataHandle& data, const int* copy) override;
    bool HasDataToPrint() const override { return true; }
    bool RegisterForm(int16_t form, int32_t* error, void* data) override;
    bool ProcessForm(int16_t form, int32_t* error, void* data) override;

    // Prints those of the copies that the user selects, and asks again for as long as that is none.
    // Throws when the print engine cannot be bound.
    virtual JOB_END_TYPE Print(ECopyOut copies);
    virtual Util::TString GetFileNamePrefix() const = 0;
    virtual void TrackPaymentsEvent(Util::TString state, Util::TString transactionId, Util::TString authId,
                                    Util::TString message);
    // Prints the customer's copy into a new temporary folder and has it uploaded. Answers whether the
    // file came to be. Shows nothing and never throws.
    virtual bool SaveAsPDF();
    virtual void RemapFieldFormats(int32_t unused, std::span<PrintFieldRecord> fields);

protected:
    struct Field {
        int16_t id;
        Util::TString text;
    };
    using Fields = std::vector<Field>;

    PrintCreditCardTransactionReceipt(CTransaction* transaction, int16_t reportNumber);

    virtual void AddAuthCodeField(Fields& fields) const = 0;
    virtual void AddTransactionTypeField(Fields& fields) const = 0;
    virtual void AddOriginalTransIDFields(Fields& fields) const;
    virtual void AddSignatureFields(Fields& fields, int copy) const;
    virtual void AddAgreementField(Fields& fields, int copy) const;

    const CARCreditCardPmtData& Record() const;

private:
    struct PdfJob;

    Fields BuildReceiptFields(int copy) const;
    Util::TString CardTypeName() const;
    static int Pack(const Fields& fields, PrintDataHandle& data);

    bool PrintAndUpload(PdfJob& job);
    void PrintWithRetry(const PdfJob& job);
    void Track(const PdfJob& job, const char* state, const Util::TString& message);
};

// A charge, an authorisation or a capture.
class PrintCreditCardPaymentReceipt final : public PrintCreditCardTransactionReceipt {
public:
    explicit PrintCreditCardPaymentReceipt(CTransaction* transaction);

    Util::TString GetFileNamePrefix() const override { return "CCPayment_"; }

private:
    void AddAuthCodeField(Fields& fields) const override;
    void AddTransactionTypeField(Fields& fields) const override;
    void AddAgreementField(Fields& fields, int copy) const override;
};

// A credit memo or a refund.
class PrintCreditCardCreditReceipt final : public PrintCreditCardTransactionReceipt {
public:
    explicit PrintCreditCardCreditReceipt(CTransaction* transaction);

    // Every credit that is not a credit memo is one.
    static bool IsRefund(const CTransaction& transaction);

    Util::TString GetFileNamePrefix() const override { return "CCCredit_"; }

private:
    void AddAuthCodeField(Fields& fields) const override;
    void AddTransactionTypeField(Fields& fields) const override;
};

class PrintCreditCardVoidReceipt final : public PrintCreditCardTransactionReceipt {
public:
    explicit PrintCreditCardVoidReceipt(CTransaction* transaction);

    Util::TString GetFileNamePrefix() const override { return "CCVoid_"; }

private:
    void AddAuthCodeField(Fields& fields) const override;
    void AddTransactionTypeField(Fields& fields) const override;
    void AddOriginalTransIDFields(Fields& fields) const override;
    void AddSignatureFields(Fields& fields, int copy) const override;
};
