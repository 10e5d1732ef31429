// The frame of the commands through which the pages read and change the company file.
#pragma once

#include <functional>
#include <optional>

#include "platform/host/Commands.h"
#include "platform/host/PageBridge.h"
#include "src/commands/Arguments.h"

// Keeps nothing from one run to the next, and lets no exception leave Execute.
class DataCommand : public ZQCommand {
public:
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const final;

protected:
    // The URI of a command that no menu shows.
    struct WebOnly {
        const char* uri;
    };

    using ZQCommand::ZQCommand;
    // Takes its texts from the command definition of that name.
    explicit DataCommand(const char* name);
    explicit DataCommand(WebOnly command) : ZQCommand(command.uri, "", "") {}

private:
    virtual HRESULT Run(const CArguments& arguments) const = 0;
};

// The feature name of a page that gives none.
inline constexpr const char* kDefaultFeatureName = "Default";

// Tells the bridge which browser the texts that follow are for. `note` is logged, unless it is null.
void AddressBrowser(const char* caller, const Util::TString& browserInstance, const char* note);

// The bridge objects of one run of a command. Every member may throw _com_error.
class PageChannel {
public:
    using ToolMethod = HRESULT (IPageBridgeTool::*)(BSTR);
    using ClientMethod = HRESULT (IPageBridgeClient::*)(BSTR);

    static constexpr const char* kNoBridge = "Unable to get IPageBridgeTool interface - hr";
    static constexpr const char* kBrowserNote = "Setting BrowserInstance to PageBridgeTool";

    struct Setup {
        const char* command;  // The class name under which usage is tracked.
        IID toolVersion;
        std::optional<IID> clientVersion = IPageBridgeClient::kIid;
        // Goes before the code of a COM error that is raised once the objects are made.
        const char* failure = kNoBridge;
        // Whether every COM error is asserted with that text instead of logged.
        bool asserts = false;
    };

    // Makes the objects and runs `work`. A COM error in either is reported and becomes the result.
    static HRESULT Open(const Setup& setup, const CArguments& arguments,
                        const std::function<HRESULT(const PageChannel&)>& work);

    IPageBridgeTool& Tool() const;
    IPageBridgeClient& Client() const;

    // Hand on the arguments "FeatureName" and "BrowserInstance".
    void PassFeatureName() const;
    void PassBrowserInstance(const char* note = kBrowserNote) const;
    void PassBrowserAndFeature() const;

    // A page listens on only one of the two objects, so a refusal by the tool does not stop the client.
    void Deliver(ToolMethod toTool, ClientMethod toClient, const Util::TString& reply) const;

private:
    PageChannel(const Setup& setup, const CArguments& arguments);

    const Setup& m_setup;
    const CArguments& m_arguments;
    ComPtr<IPageBridgeTool> m_tool;
    ComPtr<IPageBridgeClient> m_client;
};
