// HostWidgets: a clickable line in one of the host's views.
#pragma once

#include "platform/shared/TString.h"

struct LinkMsgTag {
    Util::TString text;
    Util::TString command;  // Run on a click.
};
