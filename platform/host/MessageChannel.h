// The messages that the host's background delivery has brought, and the delivery's switches.
#pragma once

#include <cstddef>

#include "platform/windows/Automation.h"
#include "platform/windows/Com.h"

inline constexpr CLSID CLSID_MessageChannel = MakeGuid("{E1A173E3-D957-4C3E-A098-43756A3DB454}");

struct IMessage : IUnknown {
    static constexpr IID kIid = MakeGuid("{3E9A41C7-52B8-4F06-8D13-C6F2A07B95E4}");

    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT get_Body(BSTR* body) = 0;
    virtual HRESULT get_Action(BSTR* action) = 0;
    virtual HRESULT put_Flag(int32_t flag) = 0;
};

// Looking for a message that is not there fails.
struct IMessageChannel : IUnknown {
    static constexpr IID kIid = MakeGuid("{D6575EE4-3B78-4FB4-B47D-352871CB6AD3}");

    virtual HRESULT FindMessage(BSTR name, int32_t* handle) = 0;
    virtual HRESULT FindMessageInCategory(BSTR name, BSTR category, int32_t flags, int32_t* handle) = 0;
    virtual HRESULT GetMessage(int32_t handle, IMessage** message) = 0;
};

struct DeliverySystemServiceManager {
    // The stamp is cut to the buffer.
    static HRESULT GetLastUpdate(const char* channel, char* stamp, size_t size);
    static HRESULT GetGlobalBackgroundDownloadEnabled(bool* enabled);
};

struct DeliverySystemServiceManagerChannel {
    static HRESULT SetCurrentChannel(const char* channel);
    static HRESULT GetChannelBackgroundDownloadEnabled(bool* enabled);
};
