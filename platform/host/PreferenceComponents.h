// The host's preferences that are reached through its component factory.
#pragma once

#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

inline constexpr CLSID CLSID_PreferencesStore = MakeGuid("{B66F2BF1-91EB-44CE-8088-AE4AE19D30A1}");

// Holds the services for which the company has signed up.
struct IPreferencesStore : IUnknown {
    static constexpr IID kIid = MakeGuid("{C87E07F6-59D1-11D4-A54A-0050DAC6F077}");

    virtual HRESULT SetValue(BSTR name, BSTR value) = 0;
};

inline constexpr const char* kUserPreferencesProgId = "ZQPrefs.Preferences";

struct IUserPreferences : IUnknown {
    static constexpr IID kIid = MakeGuid("{BB4AF66F-EDF1-11D2-BA6D-00105AAAFF94}");

    virtual HRESULT SetValue(BSTR name, BSTR value) = 0;
};
