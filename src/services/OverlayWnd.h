// The position of the browser that is laid over a sales form.
#pragma once

#include "platform/windows/Types.h"

class ZQ_EXPORT COverlayWnd {
public:
    int GetXOffset() const;
    int GetYOffset() const;
    void SetXOffset(int offset);
    void SetYOffset(int offset);

    int GetBrowserWidth() const;
    int GetHeightOfHanger() const;

private:
    int32_t XOffset = 0;
    int32_t YOffset = 0;
};
