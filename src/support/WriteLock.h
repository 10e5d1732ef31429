// Holding the host's write locks for a scope. Test a holder before writing: another user may have the lock.
#pragma once

#include "platform/host/Roster.h"

// The lock of a list element or a transaction, which must outlive the holder.
template <class Record>
class [[nodiscard]] WriteLock {
public:
    explicit WriteLock(Record& record) : m_record(record), m_result(record.AcquireWriteLock(&m_info)) {}
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock() {
        if (*this) m_record.ReleaseWriteLock();
    }

    explicit operator bool() const { return SUCCEEDED(m_result); }
    HRESULT Result() const { return m_result; }

private:
    Record& m_record;
    LockReturnInfoType m_info;
    HRESULT m_result;
};

// The lock under which an element is added to a list.
class [[nodiscard]] ListLock {
public:
    explicit ListLock(EdListTag* list) {
        LockReturnInfoType info;
        if (EdListLockList(list, &info)) m_list = list;
    }
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;
    ~ListLock() {
        if (m_list) EdListReleaseLockList(m_list);
    }

    explicit operator bool() const { return m_list != nullptr; }

private:
    EdListTag* m_list = nullptr;
};
