#include "standin/World.h"

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "standin/Faults.h"
#include "standin/Journal.h"
#include "standin/windows/Threads.h"

namespace standin {
namespace {
constexpr size_t kMostFacets = 128;
std::atomic<World*> s_world = nullptr;
}  // namespace

struct World::Facets {
    std::recursive_mutex mutex;  // A facet's constructor may ask for another.
    std::array<std::atomic<HolderBase*>, kMostFacets> bySlot{};
    std::vector<size_t> slotsByAge;
};

World::World() : m_facets(std::make_unique<Facets>()) {
    if (s_world) throw std::logic_error("there is a World already");
    s_world = this;
    // The oldest facets, so that the others can use them to the end.
    Get<Journal>();
    Get<Faults>();
}

World::~World() {
    Get<Threads>().JoinAll();
    Get<Faults>().Clear();
    std::vector<size_t>& slots = m_facets->slotsByAge;
    for (size_t i = slots.size(); i-- > 0;)
        m_facets->bySlot[slots[i]].load()->Shutdown();
    while (!slots.empty()) {
        const size_t slot = slots.back();
        slots.pop_back();
        delete m_facets->bySlot[slot].load();
        m_facets->bySlot[slot] = nullptr;
    }
    s_world = nullptr;
}

World* World::Find() {
    return s_world;
}

size_t World::NewSlot() {
    static std::atomic<size_t> next = 0;
    return next++;
}

World::HolderBase& World::At(size_t slot, HolderBase* (*make)()) {
    std::atomic<HolderBase*>& holder = m_facets->bySlot.at(slot);
    if (!holder) {
        const std::lock_guard lock(m_facets->mutex);
        if (!holder) {
            holder = make();
            m_facets->slotsByAge.push_back(slot);
        }
    }
    return *holder;
}

}  // namespace standin
