// HostPrint: the print engine, and the base of everything that prints through it.
#pragma once

#include <span>
#include <vector>

#include "platform/shared/TString.h"

class CTransaction;

// ---- The engine

struct FormPageInfo {
    static constexpr int32_t kUnitsPerInch = 36000;

    int32_t width = 0;
    int32_t height = 0;
    int32_t leftMargin = 0;
    int32_t topMargin = 0;
};

struct FormSetting {
    static constexpr int32_t kPrinterSetup = 15;

    char data[784] = {};
};

// Of its 131 operations, those that the component calls. A form is a kind of document, with the
// printer settings that the user chose for it.
class RPE_FunctionsInterface {
public:
    static constexpr const char* kName = "RPE_FunctionsInterface";
    static constexpr const char16_t* kFactoryKey =
        u"RPE_Functions::CTOR()::41d642ea-cdc6-4d77-9adc-b2cc462cf1bf";
    static constexpr const char16_t* kLibrary = u"HostPrint.dll";

    virtual void GetFormPageInfo(HINSTANCE module, int16_t form, FormPageInfo* info) = 0;
    virtual bool GetFormSetting(HINSTANCE module, int16_t form, int32_t setting, FormSetting* value) = 0;
    // What the user ticked in the print dialog.
    virtual bool IsFirstReceiptCopySelected(HINSTANCE module) = 0;
    virtual bool IsSecondReceiptCopySelected(HINSTANCE module) = 0;
    // Until the release, a batch goes to the PDF file, without a dialog.
    virtual bool InitPdfDriver(int32_t reserved, int32_t flags) = 0;
    virtual void ReleasePdfDriver() = 0;
    virtual void SetPdfFilePath(const char* path) = 0;
    // False when the last job failed.
    virtual bool GetPdfJobStatus() = 0;

protected:
    ~RPE_FunctionsInterface() = default;
};

// ---- The data of one document: a table of items, and behind it their texts.

struct PrintItem {
    int16_t fieldId = 0;
    uint16_t offset = 0;
};

enum class PrintDataType { kText = 3 };

class PrintDataHandle {
public:
    static constexpr size_t kInitialSize = 1000;

    // Valid until the next of the other two calls.
    std::span<char> Bytes() { return m_bytes; }
    bool Resize(size_t size);
    void Free();

private:
    std::vector<char> m_bytes = std::vector<char>(kInitialSize);
};

// A field of a registered form.
struct PrintFieldRecord {
    int16_t fieldId = 0;
    int16_t format = 0;
};

// ---- Printers

enum JOB_END_TYPE { JOB_ABORTED = 0, JOB_DONE = 1, JOB_REPRINT = 2, JOB_SETUP_CHANGED = 3 };

class ZQ_EXPORT PrintGeneric {
public:
    enum MemberAction { kSkipMember = 1, kPrintMember = 2 };
    // Gives the data with which a member's fields are built; the batch passes it to FreeMember afterwards.
    using SelectMember = MemberAction (*)(const int* member, int** formData);
    using FreeMember = bool (*)(int* formData);

    PrintGeneric(const PrintGeneric&) = delete;
    PrintGeneric& operator=(const PrintGeneric&) = delete;
    virtual ~PrintGeneric();

    // Fills `data` and answers the number of items; with 0 the member is not printed.
    virtual int BuildFieldDataToPrint(PrintDataHandle& data, const int* formData) = 0;
    virtual bool HasDataToPrint() const = 0;
    // The first step of a batch, after which the layout is fixed, and the second.
    virtual bool RegisterForm(int16_t form, int32_t* error, void* data);
    virtual bool ProcessForm(int16_t form, int32_t* error, void* data);

    // Shows the print dialog and prints a document for each member. `reprint` follows JOB_REPRINT.
    JOB_END_TYPE PrintBatch(std::span<const int> members, SelectMember select, FreeMember free, bool reprint);

    // Copies `length` bytes to `texts` at `size`, which it advances, and points `item` at them.
    static void AddDataToPrint(std::span<char> texts, PrintItem& item, size_t& size, const char* text,
                               size_t length, int16_t fieldId, PrintDataType type);

protected:
    struct Settings {
        int16_t layout;
        int16_t maxFields;
        int16_t maxCaptions;
        int16_t form;
        int16_t reportNumber;
        int32_t firstObjectId;
        int16_t stringTable;
        HINSTANCE module;
        CTransaction* transaction;
    };

    explicit PrintGeneric(const Settings& settings);

    Settings m_settings;
};

// HostToolkit: the parts that are not empty, with the separator between them.
Util::TString CatStrings(std::span<const Util::TString> parts, char separator);
