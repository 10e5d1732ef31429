/*
 * Serves the messages of the shared MessageChannel through COM objects and answers the delivery
 * manager's questions about it. A caller finds a message by name, gets its index as a handle, and
 * trades the handle for an object that reads the texts and writes the flag. Nothing is cached:
 * each call goes to the shared state, so a change there shows at once. The fault switch is asked
 * before a result is written.
 */
#include "standin/host/MessageChannel.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/host/MessageChannel.h"
#include "platform/shared/WideText.h"
#include "standin/Faults.h"
#include "standin/World.h"
#include "standin/windows/ComObjects.h"

using namespace standin;

namespace {

// Holds an index instead of a pointer, so the vector may grow while the object lives. Erasing or
// reordering messages would make it show a different one.
class MessageObject final : public ComObject<IMessage> {
public:
    explicit MessageObject(size_t index) : m_index(index) {}

    HRESULT get_Name(BSTR* name) override { return Read("IMessage::get_Name", Message().name, name); }
    HRESULT get_Body(BSTR* body) override { return Read("IMessage::get_Body", Message().body, body); }
    HRESULT get_Action(BSTR* action) override {
        return Read("IMessage::get_Action", Message().action, action);
    }

    HRESULT put_Flag(int32_t flag) override {
        if (Fails("IMessage::put_Flag")) return E_FAIL;
        Message().flag = flag;
        return S_OK;
    }

private:
    // at() throws std::out_of_range once the list has become shorter than the index. The getters
    // evaluate this before Read asks the fault switch.
    MessageChannel::Message& Message() const { return The<MessageChannel>().messages.at(m_index); }

    // On S_OK the caller owns the string and frees it with SysFreeString. A fault leaves the
    // output untouched, a failed allocation sets it to null.
    static HRESULT Read(const char* call, const std::string& text, BSTR* out) {
        if (Fails(call)) return E_FAIL;
        *out = SysAllocString(Widen(text).c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    size_t m_index;
};

class ChannelObject final : public ComObject<IMessageChannel> {
public:
    // The empty optional means that the category does not matter.
    HRESULT FindMessage(BSTR name, int32_t* handle) override { return Find(Narrow(name), {}, handle); }

    HRESULT FindMessageInCategory(BSTR name, BSTR category, int32_t, int32_t* handle) override {
        // An empty category is still a category here: it matches only messages whose own category
        // is empty.
        return Find(Narrow(name), Narrow(category), handle);
    }

    HRESULT GetMessage(int32_t handle, IMessage** message) override {
        if (Fails("IMessageChannel::GetMessage")) return E_FAIL;
        // A negative handle turns into a huge index, so the one upper bound below rejects it too.
        const auto index = static_cast<size_t>(handle);
        if (index >= The<MessageChannel>().messages.size()) return E_INVALIDARG;
        *message = MakeCom<MessageObject>(index).Detach();
        return S_OK;
    }

private:
    static HRESULT Find(const std::string& name, const std::optional<std::string>& category,
                        int32_t* handle) {
        if (Fails("IMessageChannel::FindMessage")) return E_FAIL;
        const auto& messages = The<MessageChannel>().messages;
        // With duplicate names the first match wins: in A, B, A a search for A yields handle 0.
        const auto found = std::find_if(messages.begin(), messages.end(), [&](const auto& message) {
            return message.name == name && (!category || message.category == *category);
        });
        // Not found looks the same as a fault to the caller, and the handle keeps its old value.
        if (found == messages.end()) return E_FAIL;
        *handle = static_cast<int32_t>(found - messages.begin());
        return S_OK;
    }
};

const ComClass kChannelClass(CLSID_MessageChannel, "MessageChannel", ComClass::Make<ChannelObject>);

bool IsTheChannel(std::string_view name) {
    return name == "Message";
}

}  // namespace

HRESULT DeliverySystemServiceManager::GetLastUpdate(const char* channel, char* stamp, size_t size) {
    if (Fails("DeliverySystemServiceManager::GetLastUpdate") || !IsTheChannel(channel)) return E_FAIL;
    const std::string& lastUpdate = The<MessageChannel>().lastUpdate;
    if (lastUpdate.empty()) return E_FAIL;
    // A text that is too long is cut and still ends in a null: "abcdef" with size 4 arrives as
    // "abc", with S_OK.
    std::snprintf(stamp, size, "%s", lastUpdate.c_str());
    return S_OK;
}

HRESULT DeliverySystemServiceManager::GetGlobalBackgroundDownloadEnabled(bool* enabled) {
    if (Fails("DeliverySystemServiceManager::GetGlobalBackgroundDownloadEnabled")) return E_FAIL;
    *enabled = The<MessageChannel>().backgroundDownload;
    return S_OK;
}

HRESULT DeliverySystemServiceManagerChannel::SetCurrentChannel(const char* channel) {
    if (Fails("DeliverySystemServiceManagerChannel::SetCurrentChannel")) return E_FAIL;
    // The choice is only checked, not stored, so later calls do not depend on it.
    return IsTheChannel(channel) ? S_OK : E_INVALIDARG;
}

HRESULT DeliverySystemServiceManagerChannel::GetChannelBackgroundDownloadEnabled(bool* enabled) {
    if (Fails("DeliverySystemServiceManagerChannel::GetChannelBackgroundDownloadEnabled")) return E_FAIL;
    *enabled = The<MessageChannel>().channelDownload;
    return S_OK;
}
