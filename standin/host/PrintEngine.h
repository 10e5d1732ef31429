// The print engine. What goes to paper is only remembered; what goes to the PDF driver also becomes a
// real file. Faults: the engine's fallible operations by their names ("RPE_Functions::InitPdfDriver"),
// "RPE_Functions::WritePdf", "PrintGeneric::RegisterForm" and "PrintDataHandle::Resize".
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/host/PrintResources.h"
#include "platform/host/Printing.h"

namespace standin {

struct PrintedPage {
    // Only those that take room, in the layout's order.
    struct Field {
        PrintFieldResource place;
        std::string caption;
        std::string text;
    };

    // Empty for a field that was not printed.
    std::string TextOf(int16_t fieldId) const;
    // For each field "caption text", or the text alone.
    std::vector<std::string> Lines() const;

    int16_t layout = 0;
    int16_t columnWidth = 0;
    int16_t reportNumber = 0;
    bool toPdf = false;
    std::vector<Field> fields;
};

struct PrintEngine {
    // What the user does in one print dialog.
    struct Choice {
        bool firstCopy = true;
        bool secondCopy = true;
        JOB_END_TYPE outcome = JOB_DONE;  // Pages come out with JOB_DONE and JOB_REPRINT.
    };

    // US Letter.
    FormPageInfo paper{FormPageInfo::kUnitsPerInch * 17 / 2, FormPageInfo::kUnitsPerInch * 11};
    // For the next dialogs; without one, the user prints everything.
    std::deque<Choice> choices;

    std::vector<PrintedPage> pages;
    std::vector<bool> reprintFlags;  // One for each batch.
    bool pdfDriverIsOpen = false;

    // For the host's classes.
    Choice lastChoice;
    std::string pdfPath;
    bool pdfJobSucceeded = false;
};

// One page each, or more for a page that overflows. False when no file was written.
bool WritePdf(const std::string& path, const FormPageInfo& paper, const std::vector<PrintedPage>& pages);

}  // namespace standin
