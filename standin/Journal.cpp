#include "standin/Journal.h"

#include <algorithm>

namespace standin {

void Journal::Add(Entry entry) {
    const std::lock_guard lock(m_mutex);
    if (m_recording) m_entries.push_back(std::move(entry));
}

void Journal::Clear() {
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

void Journal::StopRecording() {
    const std::lock_guard lock(m_mutex);
    m_recording = false;
}

std::vector<Journal::Entry> Journal::Entries() const {
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

std::vector<std::string> Journal::Texts(Kind kind) const {
    std::vector<std::string> texts;
    for (const Entry& entry : Entries())
        if (entry.kind == kind) texts.push_back(entry.text);
    return texts;
}

std::vector<std::string> Journal::Texts(Kind kind, int code) const {
    std::vector<std::string> texts;
    for (const Entry& entry : Entries())
        if (entry.kind == kind && entry.code == code) texts.push_back(entry.text);
    return texts;
}

bool Journal::Has(Kind kind, std::string_view text) const {
    const std::vector<std::string> texts = Texts(kind);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& each) { return each.find(text) != std::string::npos; });
}

}  // namespace standin
