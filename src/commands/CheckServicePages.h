// The commands of the check menus that only open a page. The first four pass on the argument "src".
#pragma once

#include "platform/host/Commands.h"

class AddCheckProcessingCommand : public ZQCommand {
public:
    AddCheckProcessingCommand();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

class AddCheckScanningCommand : public ZQCommand {
public:
    AddCheckScanningCommand();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

class AddCheckByPhoneCommand : public ZQCommand {
public:
    AddCheckByPhoneCommand();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

class HowToProcessChecksCommand : public ZQCommand {
public:
    HowToProcessChecksCommand();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};

class ChecksLoginOnlyCommand : public ZQCommand {
public:
    ChecksLoginOnlyCommand();
    HRESULT Execute(const CArguments& arguments, const ZQCommandMap* map) const override;
};
