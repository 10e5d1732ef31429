#include "standin/host/company/Lists.h"

#include "standin/Texts.h"
#include "standin/World.h"
#include "standin/windows/Clock.h"

ZQ_DEFINE_NOTIFICATION(CNotifyDataEdListElement);

namespace standin {

int32_t SecondsNow() {
    return static_cast<int32_t>(The<Clock>().Seconds());
}

RecNum ListBase::Named(std::string_view name) const {
    const auto& byName = GetIndex().byName;
    const auto found = byName.find(LowerCase(name));
    return found == byName.end() ? 0 : found->second;
}

std::string ListBase::QualifiedName(RecNum recNum) const {
    const EdListRow* row = RowAt(recNum);
    if (!row) return {};
    const EdListRow::Facts facts = row->Describe();
    return facts.parent ? QualifiedName(facts.parent) + ":" + facts.name : facts.name;
}

const std::vector<RecNum>& ListBase::View(EdListViewIter::View view, EdListViewIter::HideMode hide) const {
    return GetIndex().views[view][hide];
}

const ListBase::Index& ListBase::GetIndex() const {
    if (!m_index) {
        m_index = Index();
        for (RecNum recNum = 1; recNum <= Size(); ++recNum)
            AddToIndex(recNum);
    }
    return *m_index;
}

void ListBase::AddToIndex(RecNum recNum) const {
    const EdListRow& row = *RowAt(recNum);
    if (row.deleted) return;
    const EdListRow::Facts facts = row.Describe();
    for (const bool filtered : {false, true})
        for (const bool activeOnly : {false, true})
            if ((!filtered || facts.inFilteredView) && (!activeOnly || !facts.hidden))
                m_index->views[filtered][activeOnly].push_back(recNum);
    m_index->byName.emplace(LowerCase(QualifiedName(recNum)), recNum);
}

RecNum ListBase::Append(std::shared_ptr<EdListRow> row) {
    Complete(*row);
    m_rows.push_back(std::move(row));
    if (m_index) AddToIndex(Size());
    return Size();
}

RecNum ListBase::Write(RecNum recNum, const EdListRow& row) {
    ++m_writes;
    if (recNum == kNewRecNum) {
        recNum = Append(row.Clone());
        Tell(recNum, nullptr, {.flag1 = 1, .flag2 = 1, .flag3 = 1});
        return recNum;
    }
    std::shared_ptr<EdListRow> before = RowAt(recNum)->Clone();
    RowAt(recNum)->Assign(row);
    DropIndex();
    Tell(recNum, std::move(before), {.flag2 = 1, .flag3 = 1, .word1 = 1});
    return recNum;
}

void ListBase::Delete(RecNum recNum) {
    using News = CNotifyDataEdListElement;
    Tell(recNum, RowAt(recNum)->Clone(),
         {.changeKind = type == ListType::kNames ? News::kWritten : News::kRemoved});
    RowAt(recNum)->deleted = true;
    DropIndex();
}

void ListBase::Tell(RecNum recNum, std::shared_ptr<EdListRow> before, CNotifyDataEdListElement news) {
    const auto element = Instantiate(recNum);
    const auto preChangeCopy = Instantiate(before ? recNum : 0);
    EdListAccess::SetPreChangeCopy(*element, preChangeCopy.get());
    EdListAccess::Pin(*preChangeCopy, std::move(before));
    news.list = this;
    news.element = element.get();
    CNotify<CNotifyDataEdListElement>::NotifyAll(&news);
}

}  // namespace standin
