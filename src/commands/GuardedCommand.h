#pragma once

#include "platform/host/Commands.h"
#include "src/support/Guarded.h"

// The command, with no exception leaving its Execute.
template <class Command>
class GuardedCommand final : public Command {
public:
    using Command::Command;

    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override {
        return Guarded(this->Uri().c_str(), [&] { return Command::Execute(arguments, map); });
    }
};
