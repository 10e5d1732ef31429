// The fields by which a change is recognised, and from which its task's JSON text is made.
#pragma once

#include <vector>

#include "platform/shared/TString.h"

class CAbstractEdListElement;
class CItem;
class CSalesTaxCode;

struct RebillField {
    enum Form { kQuoted, kBare, kComparedOnly };

    const char* name;
    Util::TString value;
    Form form = kQuoted;
};
using RebillFields = std::vector<RebillField>;

// The same fields in the same order, after and before a change.
struct RebillChange {
    RebillFields current;
    RebillFields previous;

    // Exact: a name that changes only its case has changed.
    bool Differs() const;
};

// A JSON object under construction. Its text is pure ASCII, whatever the values hold.
class RebillObject {
public:
    explicit RebillObject(const RebillFields& fields = {});

    void Add(const RebillField& field);
    // An object without members is written as null.
    void Add(const char* name, const RebillObject& object);
    Util::TString Text() const;

private:
    std::vector<Util::TString> m_members;
};

// The fields that several kinds of task share. The service reads their names and words.
namespace Rebill {

RebillField Null(const char* name);
RebillField Flag(const char* name, bool value);
RebillField Id(const CAbstractEdListElement& element);
RebillField CreationTime(const CAbstractEdListElement& element);
RebillField Status(const CAbstractEdListElement& element, bool deleted = false);
RebillField Taxable(const CSalesTaxCode& code);
RebillField Price(const char* name, const CItem& item);

// What is told of a sales-tax item. The creation time is that of `dated`.
RebillFields TaxItem(const CItem& item, const CItem& dated);

}  // namespace Rebill
