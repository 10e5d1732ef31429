// HostWidgets: the command framework. A command is addressed as "zqw:name?key=value&key=value" and
// runs on the user-interface thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/Money.h"
#include "platform/shared/Functors.h"
#include "platform/shared/TString.h"
#include "platform/windows/Types.h"

class CAbstractEdListElement;
class ZQCommandMap;

// Named values in the order in which they were first put. Keys match without regard to case.
class CArguments {
public:
    using Pair = std::pair<std::string, std::string>;

    CArguments() = default;
    // Reads "key=value&key=value", in which "%XX" stands for a byte.
    explicit CArguments(std::string_view query);

    // Each gives false, and leaves `value` as it is, when the key is absent or its text is not of the type.
    bool GetString(const char* key, Util::TString& value) const;
    bool GetInt(const char* key, int32_t& value) const;
    bool GetBool(const char* key, bool& value) const;
    bool GetAmount(const char* key, BalType& value) const;

    void PutString(const char* key, const Util::TString& value);
    void PutInt(const char* key, int32_t value);
    void PutShort(const char* key, int16_t value) { PutInt(key, value); }
    void PutBool(const char* key, bool value);
    void PutAmount(const char* key, const BalType& value);
    void PutEdListElem(const char* key, const CAbstractEdListElement& element);

    // The query from which the constructor makes the same list.
    Util::TString ToString() const;
    const std::vector<Pair>& Pairs() const { return m_pairs; }

private:
    const std::string* Find(std::string_view key) const;
    void Put(std::string key, std::string value);

    std::vector<Pair> m_pairs;
};

// A request to run a command.
class CCommandAndArgs {
public:
    // A URI, with its arguments after the first "?".
    explicit CCommandAndArgs(std::string_view commandText);
    CCommandAndArgs(const char* uri, CArguments arguments) : m_uri(uri), m_arguments(std::move(arguments)) {}

    const std::string& Uri() const { return m_uri; }
    const CArguments& Arguments() const { return m_arguments; }

private:
    std::string m_uri;
    CArguments m_arguments;
};

// Both return when the command has finished, with its result; E_INVALIDARG for an unknown URI.
HRESULT ExecuteCommand(const CCommandAndArgs& command);
HRESULT ExecuteCommandInCurrentContext(const CCommandAndArgs& command);

class ZQCommand {
public:
    ZQCommand(const ZQCommand&) = delete;
    ZQCommand& operator=(const ZQCommand&) = delete;
    virtual ~ZQCommand();

    virtual Util::TString VisibleName() const;
    virtual Util::TString Tooltip() const;
    virtual Util::TString HelpDescription() const;
    virtual HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const = 0;
    // Whether the command's constriction expression is false at present.
    virtual bool IsConstricted() const;
    // False unless overridden.
    virtual bool IsExecutableFromModalState() const;

    const Util::TString& Uri() const { return m_uri; }

protected:
    // Takes the URI and the texts from the module's command definition of that name.
    ZQCommand(HINSTANCE module, const char* name);
    ZQCommand(const Util::TString& uri, const Util::TString& visibleName, const Util::TString& help);
    ZQCommand(const Util::TString& uri, const Util::TString& visibleName, const Util::TString& menuText,
              const Util::TString& tooltip, const Util::TString& help, const Util::TString& bitmap,
              const Util::TString& constriction);

private:
    Util::TString m_uri;
    Util::TString m_visibleName;
    Util::TString m_tooltip;
    Util::TString m_help;
    Util::TString m_constriction;
};

// A command whose work is done by a callback.
class ZQGenericCommand : public ZQCommand {
public:
    using Handler = CBFunctor2wRet<const CArguments&, const ZQCommandMap*, HRESULT>;

    ZQGenericCommand(HINSTANCE module, const char* name, Handler handler);
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;

private:
    Handler m_handler;
};

class ZQCommandMap {
public:
    // Takes the command, also when it refuses it, as it does a second one with the same URI.
    bool Add(std::unique_ptr<ZQCommand> command);
    // Destroys the command; false when there is none.
    bool Remove(const char* uri);
};

extern ZQCommandMap ZQCommands;
