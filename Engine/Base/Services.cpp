/*
 * Keeps the run's services in the order they were added and points each type's `Instance` at the
 * current one, so that they can be destroyed last made first.
 */
#include "Engine/Base/Services.h"

#include <algorithm>
#include <vector>

namespace Kestrane::Engine {
namespace {

struct ServiceEntry {
    void** instance;
    std::shared_ptr<void> service;
};

std::vector<ServiceEntry>& ServiceEntries() {
    // Never destroyed: only `DestroyAll` ends services, while the libraries they use are still there.
    static auto* entries = new std::vector<ServiceEntry>;
    return *entries;
}

}

void Services::Add(void*& instance, std::shared_ptr<void> service) {
    instance = service.get();
    ServiceEntries().push_back({&instance, std::move(service)});
}

std::shared_ptr<void> Services::Replace(void*& instance, std::shared_ptr<void> service) {
    auto& entries = ServiceEntries();
    // Providing a `T` twice leaves two entries for one `instance`; only the current one is
    // exchanged, and in place. There must be one, which `Exchange` ensures by calling `Get` first.
    const auto entry = std::ranges::find_if(entries.rbegin(), entries.rend(), [&instance](const ServiceEntry& each) {
        return each.instance == &instance && each.service.get() == instance;
    });
    instance = service.get();
    return std::exchange(entry->service, std::move(service));
}

void Services::DestroyAll() {
    auto& entries = ServiceEntries();
    while (!entries.empty()) {
        // Taken off the list before it is destroyed: its destructor may make services, which this
        // loop then ends too.
        const ServiceEntry entry = std::move(entries.back());
        entries.pop_back();
        *entry.instance = nullptr;
    }
}

}
