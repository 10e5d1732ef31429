/*
 * Routes each command to whatever handles it and records that it was asked for. ExecuteCommand
 * hands a parsed URI with its arguments to Commands::Execute, which tries a replacement, then a
 * command the component registered, then the host's own. ZQCommandMap adds and removes the
 * registered ones in the Commands facet, so these end with the World, while the handlers of
 * HostCommand objects sit in a static map and serve every World.
 */
#include "standin/host/Commands.h"

#include <algorithm>

#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/World.h"
#include "standin/host/Menus.h"
#include "standin/windows/Loader.h"

namespace standin {
namespace {

constexpr std::string_view kScheme = "zqw:";

// Host commands that merely open a window. One without a HostCommand handler succeeds only if it
// is listed here; otherwise RunHostCommand answers E_INVALIDARG.
constexpr std::string_view kWindowCommands[] = {

    "zqw:cashsale", "zqw:deposit",           "zqw:ftudashboard",        "zqw:getonlinepayments",
    "zqw:invoice",  "zqw:Launch_SPAWindow",  "zqw:LinkPaymentsAccount", "zqw:PABPActivation",
    "zqw:recvpmts", "zqw:Zq_RevpmtsActPaaf", "zqw:zqbrowser",           "zqw:zqpaaf_not_enabled",
};

bool SameUri(std::string_view a, std::string_view b) {
    // Compares whole URIs, so "zqw:invoice" equals "ZQW:Invoice" but not "zqw:invoices".
    return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

std::map<std::string, CommandHandler, LessIgnoringCase>& HostCommands() {
    // A local static, because HostCommand objects in other source files fill it during static
    // initialization, in no fixed order.
    static std::map<std::string, CommandHandler, LessIgnoringCase> commands;
    return commands;
}

std::string CommandText(const std::string& uri, const CArguments& arguments) {
    return arguments.Pairs().empty() ? uri : uri + "?" + arguments.ToString().str();
}

HRESULT RunHostCommand(const std::string& uri, const CArguments& arguments) {
    // The fault comes first, so a failing command neither reaches its handler nor shows up in the
    // Journal.
    if (Fails(uri)) return E_FAIL;
    if (const auto found = HostCommands().find(uri); found != HostCommands().end())
        return found->second(arguments);
    if (std::ranges::none_of(kWindowCommands, [&](std::string_view known) { return SameUri(known, uri); }))
        return E_INVALIDARG;
    The<Journal>().Add({Journal::kShown, CommandText(uri, arguments)});
    return S_OK;
}

const CommandResource* FindDefinition(HINSTANCE module, const char* name) {
    if (!module || !module->resources) return nullptr;
    const std::string uri = std::string(kScheme) + name;
    // The name may come with or without the scheme: "invoice" and "zqw:invoice" both find
    // "zqw:invoice". The result points into the module's resources.
    for (const CommandResource& definition : module->resources->commands)
        if (SameUri(definition.uri, uri) || SameUri(definition.uri, name)) return &definition;
    return nullptr;
}

}  // namespace

HostCommand::HostCommand(const char* uri, CommandHandler handler) {
    // A second handler for the same URI takes the place of the first.
    HostCommands()[uri] = std::move(handler);
}

std::string Commands::Run::operator[](const char* key) const {
    Util::TString value;
    arguments.GetString(key, value);
    return value.str();
}

std::vector<std::string> Commands::Uris() const {
    std::vector<std::string> uris;
    for (const auto& command : m_commands)
        uris.push_back(command->Uri().str());
    return uris;
}

// The map owns the result. It stays valid while other commands come and go, but not after its own
// removal.
const ZQCommand* Commands::Find(std::string_view uri) const {
    for (const auto& command : m_commands)
        if (SameUri(command->Uri(), uri)) return command.get();
    return nullptr;
}

std::vector<Commands::Run> Commands::Runs(std::string_view uri) const {
    std::vector<Run> runs;
    std::ranges::copy_if(m_runs, std::back_inserter(runs),
                         [&](const Run& run) { return SameUri(run.uri, uri); });
    return runs;
}

std::vector<std::string> Commands::RunTexts() const {
    std::vector<std::string> texts;
    for (const Run& run : m_runs)
        texts.push_back(CommandText(run.uri, run.arguments));
    return texts;
}

HRESULT Commands::Execute(const CCommandAndArgs& command) {
    // Recorded before anything runs, so failed and unknown commands are listed too, and a command
    // started by a handler follows the one that caused it.
    m_runs.push_back({command.Uri(), command.Arguments()});
    // A replacement hides both kinds of command. The fault named after a host command's URI is
    // then not consulted, since that happens in RunHostCommand.
    if (const auto found = m_replacements.find(command.Uri()); found != m_replacements.end())
        return found->second(command.Arguments());
    if (const ZQCommand* registered = Find(command.Uri()))
        return registered->Execute(command.Arguments(), &ZQCommands);
    return RunHostCommand(command.Uri(), command.Arguments());
}

void Commands::Shutdown() {
    // Empties m_commands before the commands are destroyed, so a destructor that looks into the
    // map finds nothing half gone.
    std::exchange(m_commands, {}).clear();
}

}  // namespace standin

using standin::Commands;
using standin::The;

ZQCommandMap ZQCommands;

bool ZQCommandMap::Add(std::unique_ptr<ZQCommand> command) {
    // The map takes ownership in either case: a command refused for a duplicate URI is destroyed
    // on return. The pointer must not be null.
    if (standin::Fails("ZQCommandMap::Add") || The<Commands>().Find(command->Uri())) return false;
    The<Commands>().m_commands.push_back(std::move(command));
    return true;
}

bool ZQCommandMap::Remove(const char* uri) {
    if (standin::Fails("ZQCommandMap::Remove")) return false;
    const ZQCommand* found = The<Commands>().Find(uri);
    // Compares by identity with what Find returned. For an unknown URI that is null, which matches
    // no entry, and the result is false. A removed command is destroyed here.
    return std::erase_if(The<Commands>().m_commands,
                         [&](const auto& entry) { return entry.get() == found; }) != 0;
}

CCommandAndArgs::CCommandAndArgs(std::string_view commandText) {
    // Only the first "?" divides the text: "zqw:invoice?id=5" gives the URI "zqw:invoice" and the
    // argument id with the value 5.
    const size_t mark = commandText.find('?');
    m_uri = commandText.substr(0, mark);
    if (mark != std::string_view::npos) m_arguments = CArguments(commandText.substr(mark + 1));
}

HRESULT ExecuteCommand(const CCommandAndArgs& command) {
    return The<Commands>().Execute(command);
}

// The stand-in has a single context.
HRESULT ExecuteCommandInCurrentContext(const CCommandAndArgs& command) {
    return ExecuteCommand(command);
}

ZQCommand::ZQCommand(HINSTANCE module, const char* name) : m_uri(name) {
    const CommandResource* definition = standin::FindDefinition(module, name);
    // Without a resource the bare name remains as the URI and the texts stay empty.
    if (!definition) return;
    m_uri = definition->uri;
    m_visibleName = definition->visibleName;
    m_tooltip = definition->tooltip;
    m_help = definition->help;
}

ZQCommand::ZQCommand(const Util::TString& uri, const Util::TString& visibleName, const Util::TString& help)
    : m_uri(uri), m_visibleName(visibleName), m_help(help) {}

// The menu text and the bitmap are accepted but not kept.
ZQCommand::ZQCommand(const Util::TString& uri, const Util::TString& visibleName,
                     const Util::TString& /*menuText*/, const Util::TString& tooltip,
                     const Util::TString& help, const Util::TString& /*bitmap*/,
                     const Util::TString& constriction)
    : m_uri(uri),
      m_visibleName(visibleName),
      m_tooltip(tooltip),
      m_help(help),
      m_constriction(constriction) {}

ZQCommand::~ZQCommand() = default;

Util::TString ZQCommand::VisibleName() const {
    return m_visibleName;
}
Util::TString ZQCommand::Tooltip() const {
    return m_tooltip;
}
Util::TString ZQCommand::HelpDescription() const {
    return m_help;
}
bool ZQCommand::IsConstricted() const {
    // Looked up on each call, so a change in Menus takes effect at once.
    return !The<standin::Menus>().Holds(m_constriction);
}
bool ZQCommand::IsExecutableFromModalState() const {
    return false;
}

ZQGenericCommand::ZQGenericCommand(HINSTANCE module, const char* name, Handler handler)
    : ZQCommand(module, name), m_handler(handler) {}

HRESULT ZQGenericCommand::Execute(const CArguments& arguments, const ZQCommandMap* map) const {
    // The handler's result goes back to the caller unchanged.
    return m_handler(arguments, map);
}
