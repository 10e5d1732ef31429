/*
 * Runs print batches without a printer and keeps their pages in the shared PrintEngine. PrintBatch
 * takes the user's choice from a queue, lets the form build a block of data for each selected
 * member, and turns each block into a page by way of ReadItems and Place. With the PDF driver
 * open, the dialog is skipped and the pages also go to a file. Engine offers the same shared state
 * through the host's interface, so InitPdfDriver and SetPdfFilePath have to come before the batch
 * and GetPdfJobStatus after it.
 */
#include "standin/host/PrintEngine.h"

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/host/Factories.h"
#include "standin/windows/Files.h"
#include "standin/windows/Loader.h"

using namespace standin;

namespace {

class Engine final : public RPE_FunctionsInterface {
public:
    void GetFormPageInfo(HINSTANCE, int16_t, FormPageInfo* info) override {
        *info = The<PrintEngine>().paper;
    }
    // The answer depends on the fault alone; the caller's FormSetting is left untouched.
    bool GetFormSetting(HINSTANCE, int16_t, int32_t, FormSetting*) override {
        return !Fails("RPE_Functions::GetFormSetting");
    }
    // Reports the choice of the last batch that got as far as its dialog. Before any such batch,
    // both copies count as selected.
    bool IsFirstReceiptCopySelected(HINSTANCE) override { return The<PrintEngine>().lastChoice.firstCopy; }
    bool IsSecondReceiptCopySelected(HINSTANCE) override { return The<PrintEngine>().lastChoice.secondCopy; }
    bool InitPdfDriver(int32_t, int32_t) override {
        if (Fails("RPE_Functions::InitPdfDriver")) return false;
        The<PrintEngine>().pdfDriverIsOpen = true;
        return true;
    }
    void ReleasePdfDriver() override { The<PrintEngine>().pdfDriverIsOpen = false; }
    void SetPdfFilePath(const char* path) override { The<PrintEngine>().pdfPath = NativePath(path); }
    bool GetPdfJobStatus() override { return The<PrintEngine>().pdfJobSucceeded; }
};

Engine s_engine;
// s_engine is defined above this line, so it is constructed before its address is registered.
RegisteredFactory s_factory(static_cast<RPE_FunctionsInterface*>(&s_engine));

// A null module, a module without resources and an unknown id all give null. The pointer refers
// into the module's own resources.
const PrintLayoutResource* FindLayout(HINSTANCE module, int16_t id) {
    if (!module || !module->resources) return nullptr;
    for (const PrintLayoutResource& layout : module->resources->printLayouts) {
        if (layout.id == id) return &layout;
    }
    return nullptr;
}

// Reads as trustingly as a real engine, so that the sanitizers see a block that is too short.
std::map<int16_t, std::string> ReadItems(std::span<const char> block, int count) {
    // The block starts with `count` PrintItem records, and each offset counts from the start of
    // the block to a text that ends in NUL. The records are copied out with memcpy because a char
    // block promises no alignment for them. If a field id occurs twice, the later text wins.
    std::map<int16_t, std::string> texts;
    for (int i = 0; i < count; ++i) {
        PrintItem item;
        std::memcpy(&item, block.data() + i * sizeof item, sizeof item);
        texts[item.fieldId] = block.data() + item.offset;
    }
    return texts;
}

// The fields come out in the layout's order, whatever the order of the data. `texts` is taken by
// value because operator[] adds an empty entry for each field that has no text. Say fields 1, 2
// and 3 are laid out, 1 shares its line and 2 is empty: field 1 is kept, 2 clears its sharesLine,
// and 3 then starts a line of its own.
std::vector<PrintedPage::Field> Place(std::map<int16_t, std::string> texts, const PrintLayoutResource& layout,
                                      HINSTANCE module, int16_t captionTable) {
    std::vector<PrintedPage::Field> fields;
    for (const PrintFieldResource& place : layout.fields) {
        if (texts[place.id].empty()) {
            if (!fields.empty())
                fields.back().place.sharesLine = false;  // Nothing comes beside it after all.
            continue;
        }
        char caption[100];
        fields.push_back(
            {place, GetIndStringC(caption, module, captionTable, place.caption), texts[place.id]});
    }
    return fields;
}

PrintEngine::Choice NextChoice(PrintEngine& engine) {
    // No dialog appears while the PDF driver is open, so a queued choice stays for the next paper
    // batch. The default choice prints both copies and ends with JOB_DONE.
    if (engine.pdfDriverIsOpen || engine.choices.empty()) return {};
    const PrintEngine::Choice choice = engine.choices.front();
    engine.choices.pop_front();
    return choice;
}

}  // namespace

std::string PrintedPage::TextOf(int16_t fieldId) const {
    for (const Field& field : fields) {
        if (field.place.id == fieldId) return field.text;
    }
    return {};
}

std::vector<std::string> PrintedPage::Lines() const {
    std::vector<std::string> lines;
    for (const Field& field : fields)
        lines.push_back(field.caption.empty() ? field.text : field.caption + " " + field.text);
    return lines;
}

bool PrintDataHandle::Resize(size_t size) {
    if (Fails("PrintDataHandle::Resize")) return false;
    m_bytes.resize(size);
    return true;
}

void PrintDataHandle::Free() {
    // Assigning a new vector gives the memory back; clear() would keep the capacity.
    m_bytes = std::vector<char>();
}

PrintGeneric::PrintGeneric(const Settings& settings) : m_settings(settings) {}

PrintGeneric::~PrintGeneric() = default;

bool PrintGeneric::RegisterForm(int16_t, int32_t* error, void*) {
    const bool registered =
        !Fails("PrintGeneric::RegisterForm") && FindLayout(m_settings.module, m_settings.layout);
    *error = registered ? S_OK : E_FAIL;
    return registered;
}

bool PrintGeneric::ProcessForm(int16_t, int32_t*, void*) {
    return true;
}

// Returns the dialog's outcome, or JOB_ABORTED when there is nothing to print or the form is
// refused. A failed PDF does not change the outcome; the caller learns of it from GetPdfJobStatus.
JOB_END_TYPE PrintGeneric::PrintBatch(std::span<const int> members, SelectMember select, FreeMember free,
                                      bool reprint) {
    PrintEngine& engine = The<PrintEngine>();
    // Recorded before anything can fail, so an aborted batch leaves its flag too.
    engine.reprintFlags.push_back(reprint);
    // Reset first, so that a batch that ends early does not report the success of the one before.
    engine.pdfJobSucceeded = false;
    int32_t error = S_OK;
    if (!HasDataToPrint() || !RegisterForm(m_settings.form, &error, nullptr) ||
        !ProcessForm(m_settings.form, &error, nullptr))
        return JOB_ABORTED;

    engine.lastChoice = NextChoice(engine);
    const JOB_END_TYPE outcome = engine.lastChoice.outcome;
    if (outcome != JOB_DONE && outcome != JOB_REPRINT) return outcome;

    const PrintLayoutResource& layout = *FindLayout(m_settings.module, m_settings.layout);
    std::vector<PrintedPage> pages;
    for (const int& member : members) {
        int* selected = nullptr;
        // A member that is not to be printed is skipped before its data is owned, so `free` is not
        // called for it.
        if (select(&member, &selected) != kPrintMember) continue;
        // Calls `free` at the end of the round, also when the form has no fields to print or
        // building them throws.
        const std::unique_ptr<int, FreeMember> formData(selected, free);
        PrintDataHandle data;
        const int count = BuildFieldDataToPrint(data, formData.get());
        if (count == 0) continue;
        pages.push_back(
            {layout.id, layout.width, m_settings.reportNumber, engine.pdfDriverIsOpen,
             Place(ReadItems(data.Bytes(), count), layout, m_settings.module, m_settings.stringTable)});
    }

    if (engine.pdfDriverIsOpen) {
        // The order matters: without pages no file is attempted. When writing fails, the pages are
        // not remembered either.
        engine.pdfJobSucceeded = !pages.empty() && !Fails("RPE_Functions::WritePdf") &&
                                 WritePdf(engine.pdfPath, engine.paper, pages);
        if (!engine.pdfJobSucceeded) return outcome;
    }
    engine.pages.insert(engine.pages.end(), pages.begin(), pages.end());
    return outcome;
}

void PrintGeneric::AddDataToPrint(std::span<char> texts, PrintItem& item, size_t& size, const char* text,
                                  size_t length, int16_t fieldId, PrintDataType) {
    // Checked before copying. In a span of 100 characters with 90 used, a length of 10 still fits
    // and 11 throws.
    if (size + length > texts.size()) throw std::length_error("the print data overrun their block");
    std::memcpy(texts.data() + size, text, length);
    // The offset is the position before `size` moves on. ReadItems reads up to a NUL, so one must
    // be among the copied characters or already follow them.
    item = {fieldId, static_cast<uint16_t>(size)};
    size += length;
}

// Empty parts bring no separator with them: "A", "" and "B" joined by a comma give "A,B".
Util::TString CatStrings(std::span<const Util::TString> parts, char separator) {
    std::string joined;
    for (const Util::TString& part : parts) {
        if (part.IsEmpty()) continue;
        if (!joined.empty()) joined += separator;
        joined += part.view();
    }
    return joined;
}
