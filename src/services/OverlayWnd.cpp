/*
 * Keeps the two offsets that callers set and read back, and answers the browser width and hanger
 * height with fixed numbers; it moves no window itself.
 */
#include "src/services/OverlayWnd.h"

namespace {

constexpr int kBrowserWidth = 630;
constexpr int kHangerHeight = 13;

}  // namespace

int COverlayWnd::GetXOffset() const {
    return XOffset;
}

int COverlayWnd::GetYOffset() const {
    return YOffset;
}

void COverlayWnd::SetXOffset(int offset) {
    XOffset = offset;
}

void COverlayWnd::SetYOffset(int offset) {
    YOffset = offset;
}

int COverlayWnd::GetBrowserWidth() const {
    return kBrowserWidth;
}

int COverlayWnd::GetHeightOfHanger() const {
    return kHangerHeight;
}
