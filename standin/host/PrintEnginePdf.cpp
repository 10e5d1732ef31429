// Typesetting printed pages as a PDF.
#include <hpdf.h>

#include <algorithm>
#include <memory>

#include "standin/host/PrintEngine.h"

namespace standin {
namespace {

constexpr float kPointsPerInch = 72;
constexpr float kMargin = 54;
constexpr float kLineSpacing = 1.4f;
constexpr float kGutter = 8;            // Between two texts on one line.
constexpr float kWidestCaption = 0.6f;  // Of the column.
constexpr const char* kCodePage1252 = "WinAnsiEncoding";

float ToPoints(int32_t length) {
    return static_cast<float>(length) * kPointsPerInch / FormPageInfo::kUnitsPerInch;
}

// Sets a page's column in the middle of the paper, from the top down.
class Typesetter {
public:
    Typesetter(HPDF_Doc document, const FormPageInfo& paper)
        : m_document(document), m_paperWidth(ToPoints(paper.width)), m_paperHeight(ToPoints(paper.height)) {}

    void Set(const PrintedPage& page) {
        m_columnWidth = page.columnWidth;
        StartSheet();
        for (const PrintedPage::Field& field : page.fields)
            Set(field);
    }

private:
    void Set(const PrintedPage::Field& field) {
        m_place = field.place;
        m_y -= static_cast<float>(m_place.spaceAbove);
        SelectFont();
        if (!field.caption.empty()) SetBeside(field.caption);
        if (m_place.sharesLine) return SetBeside(field.text);

        for (std::string_view rest = field.text; !rest.empty();) {
            Show(TakeLine(rest, m_columnWidth - m_indent), m_place.align);
            m_y -= static_cast<float>(m_place.fontSize) * kLineSpacing;
            if (m_y < kMargin) {
                StartSheet();
                SelectFont();
            }
        }
        m_indent = 0;
    }

    // At the left, cut so that the rest of the line keeps some room.
    void SetBeside(std::string_view text) {
        const std::string shown = TakeLine(text, m_columnWidth * kWidestCaption);
        Show(shown, PrintAlign::kLeft);
        m_indent += Width(shown) + kGutter;
    }

    // As many whole words as fit, or else as many characters.
    std::string TakeLine(std::string_view& text, float room) const {
        std::string line(text.substr(0, text.find('\n')));
        const auto fitting = [&](HPDF_BOOL wholeWords) -> size_t {
            return HPDF_Page_MeasureText(m_sheet, line.c_str(), room, wholeWords, nullptr);
        };
        size_t length = line.size();
        if (Width(line) > room)
            length = fitting(HPDF_TRUE) > 0 ? fitting(HPDF_TRUE) : std::max<size_t>(fitting(HPDF_FALSE), 1);
        text.remove_prefix(length);
        if (text.starts_with('\n')) text.remove_prefix(1);
        line.resize(length);
        line.erase(line.find_last_not_of(' ') + 1);
        return line;
    }

    void Show(const std::string& line, PrintAlign align) {
        const float spare = m_columnWidth - m_indent - Width(line);
        const float shift = align == PrintAlign::kLeft ? 0 : align == PrintAlign::kCenter ? spare / 2 : spare;
        HPDF_Page_BeginText(m_sheet);
        HPDF_Page_TextOut(m_sheet, (m_paperWidth - m_columnWidth) / 2 + m_indent + shift,
                          m_y - static_cast<float>(m_place.fontSize), line.c_str());
        HPDF_Page_EndText(m_sheet);
    }

    void StartSheet() {
        m_sheet = HPDF_AddPage(m_document);
        HPDF_Page_SetWidth(m_sheet, m_paperWidth);
        HPDF_Page_SetHeight(m_sheet, m_paperHeight);
        m_y = m_paperHeight - kMargin;
    }

    void SelectFont() {
        const char* name = m_place.bold ? "Helvetica-Bold" : "Helvetica";
        HPDF_Page_SetFontAndSize(m_sheet, HPDF_GetFont(m_document, name, kCodePage1252), m_place.fontSize);
    }

    float Width(const std::string& text) const { return HPDF_Page_TextWidth(m_sheet, text.c_str()); }

    HPDF_Doc m_document;
    float m_paperWidth;
    float m_paperHeight;
    HPDF_Page m_sheet = nullptr;
    float m_columnWidth = 0;
    PrintFieldResource m_place{};  // Of the field that is being set.
    float m_y = 0;                 // The top of the next line.
    float m_indent = 0;            // What earlier texts take of the line.
};

}  // namespace

// The file stays uncompressed, so that its texts can be searched as they are.
bool WritePdf(const std::string& path, const FormPageInfo& paper, const std::vector<PrintedPage>& pages) {
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> document(
        HPDF_New(nullptr, nullptr), HPDF_Free);
    if (!document) return false;
    Typesetter typesetter(document.get(), paper);
    for (const PrintedPage& page : pages)
        typesetter.Set(page);
    return HPDF_GetError(document.get()) == HPDF_OK &&
           HPDF_SaveToFile(document.get(), path.c_str()) == HPDF_OK;
}

}  // namespace standin
