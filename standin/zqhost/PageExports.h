// Calling the library's plain exports by name, as a payment page does.
#pragma once

#include <string>
#include <vector>

#include "standin/zqhost/CommandLine.h"

namespace zqhost {

// "Name ARGUMENT..." for each export.
std::vector<std::string> PageExportUsages();

// Gives the reply. Throws UsageError for an unknown name or
// wrong arguments, and std::runtime_error when the library lacks the export or the export gives no reply.
std::string CallPageExport(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace zqhost
