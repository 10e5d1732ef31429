// The host's command map, its own commands, and the record of what ran.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Commands.h"
#include "standin/Texts.h"

namespace standin {

using CommandHandler = std::function<HRESULT(const CArguments&)>;

// Define one at namespace scope to give a command of the host its behaviour. A host command without one
// stands for a window that the stand-in lacks: it is shown in the Journal, and succeeds.
class HostCommand {
public:
    HostCommand(const char* uri, CommandHandler handler);
};

// URIs match without regard to case. Fault names: "ZQCommandMap::Add", "ZQCommandMap::Remove", and the
// URI of any command of the host.
class Commands {
public:
    struct Run {
        std::string uri;
        CArguments arguments;

        // Empty for an absent key.
        std::string operator[](const char* key) const;
    };

    // Puts the handler in the place of a command, the host's or the component's, for this World.
    void Replace(const std::string& uri, CommandHandler handler) { m_replacements[uri] = std::move(handler); }

    // What the component has registered, in its order.
    std::vector<std::string> Uris() const;
    // Null when the component has not registered it.
    const ZQCommand* Find(std::string_view uri) const;

    // Every command that was asked for, oldest first.
    const std::vector<Run>& Runs() const { return m_runs; }
    std::vector<Run> Runs(std::string_view uri) const;
    // The same as command texts: "zqw:name?key=value".
    std::vector<std::string> RunTexts() const;
    void ForgetRuns() { m_runs.clear(); }

    HRESULT Execute(const CCommandAndArgs& command);
    // Discards the map.
    void Shutdown();

private:
    friend class ::ZQCommandMap;

    std::vector<std::unique_ptr<ZQCommand>> m_commands;
    std::map<std::string, CommandHandler, LessIgnoringCase> m_replacements;
    std::vector<Run> m_runs;
};

// Runs "zqw:name?key=value" as a menu or a page does.
inline HRESULT RunCommand(std::string_view commandText) {
    return ExecuteCommand(CCommandAndArgs(commandText));
}

}  // namespace standin
