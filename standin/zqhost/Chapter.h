// The walk-through of a merchant's day is a row of chapters, one to a file. They run one after another in one
// World, on the open sample company, and reach the component only through its exports.
#pragma once

#include "platform/windows/Types.h"

namespace zqhost {

// The order of the day. The first chapter leaves the company subscribed to the card and check services.
enum class Turn {
    kSubscriptions,
    kCardPayments,
    kVoids,
    kECheck,
    kForms,
    kReceipts,
    kScannedChecks,
    kPageData,
    kRecurringBilling,
    kReminders,
    kMigration,
};

// Define one at namespace scope.
struct Chapter {
    Chapter(Turn turn, const char* title, void (*run)());
};

// Prints the line of one step. A step that did not go as it should is marked, and fails the walk-through.
// Gives `wentWell` back.
bool Step(bool wentWell, const char* format, ...) ZQ_PRINTF(2, 3);

// Runs every chapter. A chapter that throws is a failed step.
void RunChapters();
int FailedSteps();

}  // namespace zqhost
