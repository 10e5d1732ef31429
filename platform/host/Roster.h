// HostRoster: the company's lists, their elements and the walk over them.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/host/Enumerations.h"
#include "platform/host/MultiUser.h"
#include "platform/host/Status.h"
#include "platform/shared/Notify.h"

struct FormWinTag;
struct EdListRow;  // The host's data of one element.

struct EdListTag {
    ListType type;
};

// Null for a list that the company does not have.
EdListTag* EdListTypeToList(ListType type);

// An element that is made with this number is added to its list when it is saved.
inline constexpr RecNum kNewRecNum = 0x7FFFFFFE;
// What a search may answer, besides 0, when it finds nothing.
inline constexpr RecNum kIllegalRecNum = 0xFFFFFFFF;

// Buffers of these sizes hold any qualified name and any list identifier.
inline constexpr size_t kQualifiedNameSize = 210;
inline constexpr size_t kListIdentSize = 260;

inline constexpr HRESULT kInvalidFieldValue = MakeHResult(0x80040506);
inline constexpr HRESULT kDuplicateElementName = MakeHResult(0x80040806);

// A value that names one element of a list. It shows the stored element until a setter is called; from
// then on it shows its own changes, which reach the file when it is saved under the write lock. One
// that is not valid reads as empty. A text that it gives lasts until the element next changes.
class CAbstractEdListElement {
public:
    enum WriteFlags { kWriteChanges = 2, kWriteChangesQuietly = 3 };

    CAbstractEdListElement(const CAbstractEdListElement&) = default;
    CAbstractEdListElement& operator=(const CAbstractEdListElement&) = default;
    virtual ~CAbstractEdListElement();

    bool IsValid() const;
    RecNum GetRecNum() const { return m_recNum; }
    void SetRecNum(RecNum recNum);
    EdListTag* GetList() const { return EdListTypeToList(m_listType); }
    bool operator==(const CAbstractEdListElement& other) const {
        return m_listType == other.m_listType && m_recNum == other.m_recNum;
    }

    // Moves to the element of this qualified name, whatever its case, and answers 1; else to none, and 0.
    int StringToItem(const char* name);

    // Never null.
    const char* GetName() const;
    // The names from the root down, joined by ":". Returns the buffer.
    const char* GetQualifiedName(std::span<char> buffer, bool withParents = true) const;
    bool GetIsHidden() const;
    bool IsDeleted() const;
    // When it was created, in seconds since 1970.
    int32_t GetTimeStamp() const;

    // 0 for an element at the top.
    RecNum GetParentRecNum() const;
    // Its own number for an element at the top.
    RecNum GetParentRootRecNum() const;
    int GetSubLevel() const;
    // The active elements directly below.
    std::vector<RecNum> GetChildren() const;

    // The exportable id in hexadecimal, "-" and the time stamp. Both fail for an element that is not valid.
    Util::Status GenerateListIdent(std::span<char> buffer) const;
    Util::Status GetExportableID(uint32_t& id) const;
    // Leaves `recNum` as it is when there is no such element.
    static Util::Status ExportableIDToRecNum(EdListTag* list, uint32_t id, RecNum& recNum);

    // While a change is being notified: the element as it was, blank if it is new. Null otherwise.
    const CAbstractEdListElement* GetPreChangeCopy() const { return m_preChangeCopy; }

    HRESULT AcquireWriteLock(LockReturnInfoType* info);
    void ReleaseWriteLock();

    HRESULT Validate() const;
    // Both need the write lock. Save answers 1 when it has saved, else 0.
    int Save();
    HRESULT WriteToDisk(WriteFlags flags);
    // Drops the changes.
    void ClearNeedsToBeWritten() { m_own.reset(); }

protected:
    CAbstractEdListElement(ListType listType, RecNum recNum) : m_listType(listType), m_recNum(recNum) {}

private:
    friend struct EdListAccess;

    HRESULT Commit();

    ListType m_listType;
    RecNum m_recNum;
    std::shared_ptr<EdListRow> m_own;
    const CAbstractEdListElement* m_preChangeCopy = nullptr;
    bool m_lockedAsNew = false;
};

// The element in its stored state, as an object of its list's class; null when there is none.
std::unique_ptr<CAbstractEdListElement> EdListInstantiateClass(EdListTag* list, RecNum recNum,
                                                               FeatureType feature);

// The element of this qualified name, whatever its case; 0 or kIllegalRecNum when there is none.
RecNum EdListStringToItem(EdListTag* list, const char* name);

// The lock under which elements are added to a list.
bool EdListLockList(EdListTag* list, LockReturnInfoType* info);
void EdListReleaseLockList(EdListTag* list);

// Lets the user enter a new element, and tells whether one was made; `element` then names it.
bool EdListSetupItem(EdListTag* list, CAbstractEdListElement& element);

// Walks a list in list order. Each move sets the element, to none when it answers false.
class EdListViewIter {
public:
    enum View { kWholeList = 0, kCustomers = 1, kBankAccounts = 1 };
    enum HideMode { kAll = 0, kActiveOnly = 1 };

    EdListViewIter(EdListTag* list, View view, HideMode hide) : m_list(list), m_view(view), m_hide(hide) {}

    int32_t GetTotal() const;
    bool First(CAbstractEdListElement& element) { return Nth(0, element); }
    // The first element when there was no move yet.
    bool Next(CAbstractEdListElement& element) { return Nth(m_position + 1, element); }
    // Counted from 0.
    bool Nth(int32_t position, CAbstractEdListElement& element);

private:
    EdListTag* m_list;
    View m_view;
    HideMode m_hide;
    int32_t m_position = -1;
};

// A list element has changed. An added one has the flags 1, 1, 1; an edited one 0, 1, 1 and a mark in
// word1; a deleted name 0, 0, 0; any other deleted element comes as kRemoved.
struct ZQ_EXPORT CNotifyDataEdListElement {
    enum ChangeKind : uint32_t { kWritten = 0, kRemoved = 1 };

    ChangeKind changeKind = kWritten;
    EdListTag* list = nullptr;
    const CAbstractEdListElement* element = nullptr;
    int8_t flag1 = 0;
    int8_t flag2 = 0;
    int8_t flag3 = 0;
    uint64_t word1 = 0;
    uint8_t flag4 = 0;
    uint64_t word2 = 0;
};
ZQ_DECLARE_NOTIFICATION(CNotifyDataEdListElement);
