// What the component keeps for the process: each piece lives from the component's attach to its detach, as
// it would from a load of the library to its unload, and the next attach finds it new.
//
// Declare a piece beside the code that owns it, at namespace scope, as a function's static, or as a member
// of an object that lasts as long as the library. Its value is made at once, like a global's, value-
// initialised. When the module ends the process state at its detach, the pieces end newest first, as
// statics are destroyed at an unload, and each value is made again. Ending one releases what its value
// owns, while the host is still there. A value is never destroyed at the end of the process, when the host
// that it may hold may be gone. Not thread-safe: the loader detaches the component while no other thread of
// it runs.
#pragma once

#include <memory>
#include <utility>

class ProcessStatePiece {
public:
    ProcessStatePiece(const ProcessStatePiece&) = delete;
    ProcessStatePiece& operator=(const ProcessStatePiece&) = delete;

    // Ends every piece. For the module's detach alone.
    static void EndAll();

protected:
    // Usable during static initialisation.
    ProcessStatePiece();
    ~ProcessStatePiece();

private:
    virtual void Renew() = 0;

    ProcessStatePiece* m_older = nullptr;
};

template <class T>
class ProcessState final : ProcessStatePiece {
public:
    ProcessState() : m_value() {}
    ~ProcessState() {}  // Leaves the value alone: see above.

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    void Renew() override {
        std::destroy_at(&m_value);
        std::construct_at(&m_value);
    }

    union {
        T m_value;
    };
};

template <class T, T*& instance>
void DeleteSingleton() {
    delete std::exchange(instance, nullptr);
}

// A singleton that its class publishes in a raw pointer, as the host expects. Ending the piece runs `end`,
// which leaves the pointer null: by default it deletes what the pointer owns.
template <class T, T*& instance, void (*end)() = &DeleteSingleton<T, instance>>
class ProcessSingleton final : ProcessStatePiece {
private:
    void Renew() override { end(); }
};
