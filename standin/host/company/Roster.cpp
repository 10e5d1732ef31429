#include "platform/host/Roster.h"

#include "standin/Faults.h"
#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/host/Company.h"

using standin::Company;
using standin::Fails;
using standin::ListBase;
using standin::The;
using standin::WriteLocks;

namespace {

ListBase& ListOf(EdListTag* list) {
    return static_cast<ListBase&>(*list);
}

ListBase& ListOf(const CAbstractEdListElement& element) {
    return ListOf(element.GetList());
}

EdListRow::Facts FactsOf(const CAbstractEdListElement& element) {
    return EdListAccess::Shown(element).Describe();
}

WriteLocks::Key LockOf(const CAbstractEdListElement& element) {
    return WriteLocks::OfElement(element.GetList()->type, element.GetRecNum());
}

Util::Status NoSuchElement() {
    return {-6001, "No such list element"};
}

}  // namespace

EdListRow& EdListAccess::Shown(const CAbstractEdListElement& element) {
    if (element.m_own) return *element.m_own;
    return element.IsValid() ? *ListOf(element).RowAt(element.m_recNum) : ListOf(element).BlankRow();
}

EdListRow* EdListAccess::ForChange(CAbstractEdListElement& element) {
    if (!element.IsValid() && element.m_recNum != kNewRecNum) return nullptr;
    if (element.m_own.use_count() != 1) element.m_own = Shown(element).Clone();
    return element.m_own.get();
}

CAbstractEdListElement::~CAbstractEdListElement() = default;

bool CAbstractEdListElement::IsValid() const {
    const EdListRow* row = ListOf(*this).RowAt(m_recNum);
    return row && !row->deleted && !row->unreadable;
}

void CAbstractEdListElement::SetRecNum(RecNum recNum) {
    m_recNum = recNum;
    m_own.reset();
    m_preChangeCopy = nullptr;
}

int CAbstractEdListElement::StringToItem(const char* name) {
    SetRecNum(EdListStringToItem(GetList(), name));
    return m_recNum != 0;
}

const char* CAbstractEdListElement::GetName() const {
    return FactsOf(*this).name;
}

const char* CAbstractEdListElement::GetQualifiedName(std::span<char> buffer, bool withParents) const {
    const EdListRow::Facts facts = FactsOf(*this);
    if (!withParents || facts.parent == 0) return standin::CopyCut(facts.name, buffer);
    return standin::CopyCut(ListOf(*this).QualifiedName(facts.parent) + ":" + facts.name, buffer);
}

bool CAbstractEdListElement::GetIsHidden() const {
    return FactsOf(*this).hidden;
}

bool CAbstractEdListElement::IsDeleted() const {
    const EdListRow* row = m_own ? m_own.get() : ListOf(*this).RowAt(m_recNum);
    return row && row->deleted;
}

int32_t CAbstractEdListElement::GetTimeStamp() const {
    return FactsOf(*this).timeStamp;
}

RecNum CAbstractEdListElement::GetParentRecNum() const {
    return FactsOf(*this).parent;
}

RecNum CAbstractEdListElement::GetParentRootRecNum() const {
    const RecNum parent = GetParentRecNum();
    return parent ? CAbstractEdListElement(m_listType, parent).GetParentRootRecNum() : m_recNum;
}

int CAbstractEdListElement::GetSubLevel() const {
    const RecNum parent = GetParentRecNum();
    return parent ? CAbstractEdListElement(m_listType, parent).GetSubLevel() + 1 : 0;
}

std::vector<RecNum> CAbstractEdListElement::GetChildren() const {
    std::vector<RecNum> children;
    if (!IsValid()) return children;
    const ListBase& list = ListOf(*this);
    for (const RecNum recNum : list.View(EdListViewIter::kWholeList, EdListViewIter::kActiveOnly))
        if (list.RowAt(recNum)->Describe().parent == m_recNum) children.push_back(recNum);
    return children;
}

Util::Status CAbstractEdListElement::GenerateListIdent(std::span<char> buffer) const {
    if (Fails("CAbstractEdListElement::GenerateListIdent") || !IsValid()) return NoSuchElement();
    standin::CopyCut(standin::Printf("%X-%d", m_recNum + ListBase::kExportableIdOffset, GetTimeStamp()),
                     buffer);
    return {};
}

Util::Status CAbstractEdListElement::GetExportableID(uint32_t& id) const {
    if (Fails("CAbstractEdListElement::GetExportableID") || !IsValid()) return NoSuchElement();
    id = m_recNum + ListBase::kExportableIdOffset;
    return {};
}

Util::Status CAbstractEdListElement::ExportableIDToRecNum(EdListTag* list, uint32_t id, RecNum& recNum) {
    const RecNum candidate = id - ListBase::kExportableIdOffset;
    if (Fails("CAbstractEdListElement::ExportableIDToRecNum") || !ListOf(list).RowAt(candidate))
        return NoSuchElement();
    recNum = candidate;
    return {};
}

HRESULT CAbstractEdListElement::AcquireWriteLock(LockReturnInfoType* info) {
    if (!IsValid() && m_recNum != kNewRecNum) return E_FAIL;
    return The<Company>().locks.Acquire("CAbstractEdListElement::AcquireWriteLock", LockOf(*this), info);
}

void CAbstractEdListElement::ReleaseWriteLock() {
    The<Company>().locks.Release(m_lockedAsNew ? WriteLocks::OfElement(m_listType, kNewRecNum)
                                               : LockOf(*this));
    m_lockedAsNew = false;
}

HRESULT CAbstractEdListElement::Validate() const {
    if (Fails("CAbstractEdListElement::Validate")) return E_FAIL;
    const std::string_view name = GetName();
    if (name.empty() || name.find(':') != std::string_view::npos) return kInvalidFieldValue;
    char qualified[kQualifiedNameSize];
    const RecNum namesake = ListOf(*this).Named(GetQualifiedName(qualified));
    return namesake == 0 || namesake == m_recNum ? S_OK : kDuplicateElementName;
}

int CAbstractEdListElement::Save() {
    return !Fails("CAbstractEdListElement::Save") && SUCCEEDED(Commit());
}

HRESULT CAbstractEdListElement::WriteToDisk(WriteFlags /*flags*/) {
    return Fails("CAbstractEdListElement::WriteToDisk") ? E_FAIL : Commit();
}

HRESULT CAbstractEdListElement::Commit() {
    if (!m_lockedAsNew && !The<Company>().locks.Holds(LockOf(*this))) return kWriteLockNotHeld;
    if (m_recNum == kNewRecNum) m_lockedAsNew = true;
    const std::shared_ptr<EdListRow> changes = EdListAccess::Shown(*this).Clone();
    m_own.reset();
    m_recNum = ListOf(*this).Write(m_recNum, *changes);
    return S_OK;
}

EdListTag* EdListTypeToList(ListType type) {
    return The<Company>().FindList(type);
}

std::unique_ptr<CAbstractEdListElement> EdListInstantiateClass(EdListTag* list, RecNum recNum,
                                                               FeatureType /*feature*/) {
    const EdListRow* row = ListOf(list).RowAt(recNum);
    if (Fails("EdListInstantiateClass") || !row) return nullptr;
    auto element = ListOf(list).Instantiate(recNum);
    EdListAccess::Pin(*element, row->Clone());
    return element;
}

RecNum EdListStringToItem(EdListTag* list, const char* name) {
    return name ? ListOf(list).Named(name) : 0;
}

bool EdListLockList(EdListTag* list, LockReturnInfoType* info) {
    return SUCCEEDED(The<Company>().locks.Acquire("EdListLockList", WriteLocks::OfList(list->type), info));
}

void EdListReleaseLockList(EdListTag* list) {
    The<Company>().locks.Release(WriteLocks::OfList(list->type));
}

bool EdListSetupItem(EdListTag* list, CAbstractEdListElement& element) {
    const auto& enter = The<Company>().onSetupItem;
    element.SetRecNum(enter ? enter(list->type) : 0);
    return element.IsValid();
}

int32_t EdListViewIter::GetTotal() const {
    return static_cast<int32_t>(ListOf(m_list).View(m_view, m_hide).size());
}

bool EdListViewIter::Nth(int32_t position, CAbstractEdListElement& element) {
    const bool exists = position >= 0 && position < GetTotal();
    m_position = exists ? position : GetTotal();
    element.SetRecNum(exists ? ListOf(m_list).View(m_view, m_hide)[position] : 0);
    return exists;
}
