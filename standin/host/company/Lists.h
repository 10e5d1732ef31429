// The company's lists. Record numbers count from 1 in list order.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/Roster.h"

// What every list needs to know of its records, whatever their type.
struct EdListRow {
    struct Facts {
        const char* name = "";
        RecNum parent = 0;
        bool hidden = false;
        int32_t timeStamp = 0;
        bool inFilteredView = true;
    };

    virtual ~EdListRow() = default;
    virtual Facts Describe() const = 0;
    virtual std::shared_ptr<EdListRow> Clone() const = 0;
    virtual void Assign(const EdListRow& other) = 0;

    bool deleted = false;
    bool unreadable = false;
};

// The stand-in's way into a list element.
struct EdListAccess {
    // What the element shows: its own changes, the stored record, or an empty one.
    static EdListRow& Shown(const CAbstractEdListElement& element);
    // The element's own copy; null when it names no record.
    static EdListRow* ForChange(CAbstractEdListElement& element);
    static void Pin(CAbstractEdListElement& element, std::shared_ptr<EdListRow> row) {
        element.m_own = std::move(row);
    }
    static void SetPreChangeCopy(CAbstractEdListElement& element, const CAbstractEdListElement* copy) {
        element.m_preChangeCopy = copy;
    }
};

namespace standin {

class ListBase : public EdListTag {
public:
    static constexpr uint32_t kExportableIdOffset = 0x1000;  // Added to the record number.

    ListBase(const ListBase&) = delete;
    ListBase& operator=(const ListBase&) = delete;
    virtual ~ListBase() = default;

    // The highest record number; deleted records keep theirs.
    RecNum Size() const { return static_cast<RecNum>(m_rows.size()); }
    // By qualified name, whatever its case; 0 when there is none.
    RecNum Named(std::string_view name) const;
    std::string QualifiedName(RecNum recNum) const;
    // The element stays in the list's views, but reads as not valid.
    void MakeUnreadable(RecNum recNum) { RowAt(recNum)->unreadable = true; }
    // As a user does: the listeners are told.
    void Delete(RecNum recNum);
    // The writes that came through a list element, or through Create and Edit.
    int Writes() const { return m_writes; }

    // For the host's classes.
    EdListRow* RowAt(RecNum recNum) const { return recNum - 1 < Size() ? m_rows[recNum - 1].get() : nullptr; }
    const std::vector<RecNum>& View(EdListViewIter::View view, EdListViewIter::HideMode hide) const;
    // Adds the row under kNewRecNum, else replaces the record. Tells the listeners and gives the number.
    RecNum Write(RecNum recNum, const EdListRow& row);
    virtual EdListRow& BlankRow() const = 0;
    virtual std::unique_ptr<CAbstractEdListElement> Instantiate(RecNum recNum) const = 0;

protected:
    explicit ListBase(ListType type) : EdListTag{type} {}

    RecNum Append(std::shared_ptr<EdListRow> row);
    void DropIndex() { m_index.reset(); }
    virtual void Complete(EdListRow& row) const = 0;

private:
    // Made on demand, so that paging and searching by name do not walk the list.
    struct Index {
        std::array<std::array<std::vector<RecNum>, 2>, 2> views;
        std::unordered_map<std::string, RecNum> byName;
    };

    const Index& GetIndex() const;
    void AddToIndex(RecNum recNum) const;
    void Tell(RecNum recNum, std::shared_ptr<EdListRow> before, CNotifyDataEdListElement news);

    std::vector<std::shared_ptr<EdListRow>> m_rows;
    mutable std::optional<Index> m_index;
    int m_writes = 0;
};

int32_t SecondsNow();

template <class Record>
class List final : public ListBase {
public:
    explicit List(ListType type) : ListBase(type) {}

    // Arranging: no listener is told. A record stays where it is, but change its name, parent, type or
    // `hidden` only through a fresh call of operator[]. An unknown number throws.
    RecNum Add(Record record) { return Append(std::make_shared<Row>(std::move(record))); }
    Record& operator[](RecNum recNum) {
        DropIndex();
        return Checked(recNum).record;
    }
    // Null for an unknown or deleted record.
    const Record* Find(RecNum recNum) const {
        const EdListRow* row = RowAt(recNum);
        return row && !row->deleted ? &static_cast<const Row*>(row)->record : nullptr;
    }

    // As a user does: the listeners are told.
    RecNum Create(Record record) { return Write(kNewRecNum, Row(std::move(record))); }
    void Edit(RecNum recNum, const std::function<void(Record&)>& change) {
        Row changed = Checked(recNum);
        change(changed.record);
        Write(recNum, changed);
    }

    // For the host's classes.
    static Record& Shown(const typename Record::Element& element) {
        return static_cast<Row&>(EdListAccess::Shown(element)).record;
    }
    static Record* ForChange(typename Record::Element& element) {
        EdListRow* row = EdListAccess::ForChange(element);
        return row ? &static_cast<Row*>(row)->record : nullptr;
    }
    EdListRow& BlankRow() const override { return m_blank; }
    std::unique_ptr<CAbstractEdListElement> Instantiate(RecNum recNum) const override {
        return std::make_unique<typename Record::Element>(recNum);
    }

private:
    struct Row final : EdListRow {
        explicit Row(Record value) : record(std::move(value)) {}

        Facts Describe() const override {
            Facts facts{.name = record.name.c_str()};
            if constexpr (requires { record.parent; }) facts.parent = record.parent;
            if constexpr (requires { record.hidden; }) facts.hidden = record.hidden;
            if constexpr (requires { record.timeStamp; }) facts.timeStamp = record.timeStamp;
            if constexpr (requires { record.InFilteredView(); })
                facts.inFilteredView = record.InFilteredView();
            return facts;
        }
        std::shared_ptr<EdListRow> Clone() const override { return std::make_shared<Row>(*this); }
        void Assign(const EdListRow& other) override { record = static_cast<const Row&>(other).record; }

        Record record;
    };

    Row& Checked(RecNum recNum) const {
        if (!RowAt(recNum)) throw std::out_of_range("no such list element");
        return static_cast<Row&>(*RowAt(recNum));
    }

    void Complete(EdListRow& row) const override {
        [[maybe_unused]] Record& record = static_cast<Row&>(row).record;
        if constexpr (requires { record.timeStamp; })
            if (record.timeStamp == 0) record.timeStamp = SecondsNow();
        if constexpr (requires { record.card; }) record.SetCardNumber(record.card.number);
    }

    mutable Row m_blank{Record{}};
};

}  // namespace standin
