// Everything that the stand-in for Windows and the host remembers.
#pragma once

#include <cstddef>
#include <memory>

namespace standin {

// The state is divided into facets: default-constructible classes such as Journal, Faults, Clock or
// Settings, each made on first use and destroyed with the World, the youngest first. A facet that has
// a member `void Shutdown()` is called there beforehand, while all the others still stand.
//
// There is one World at a time. Only the facets that say so may be used from a second thread.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Null before and after: the component's static objects call the host then, too.
    static World* Find();

    template <class Facet>
    Facet& Get() {
        static const size_t slot = NewSlot();
        return static_cast<Holder<Facet>&>(At(slot, []() -> HolderBase* { return new Holder<Facet>; })).facet;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void Shutdown() = 0;
    };

    template <class Facet>
    struct Holder : HolderBase {
        void Shutdown() override {
            if constexpr (requires { facet.Shutdown(); }) facet.Shutdown();
        }
        Facet facet{};
    };

    static size_t NewSlot();
    HolderBase& At(size_t slot, HolderBase* (*make)());

    struct Facets;
    std::unique_ptr<Facets> m_facets;
};

// A facet of the World, which must exist.
template <class Facet>
Facet& The() {
    return World::Find()->Get<Facet>();
}

}  // namespace standin
