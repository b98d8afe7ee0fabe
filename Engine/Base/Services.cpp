#include "Engine/Base/Services.h"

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

void Services::DestroyAll() {
    auto& entries = ServiceEntries();
    while (!entries.empty()) {
        const ServiceEntry entry = std::move(entries.back());
        entries.pop_back();
        *entry.instance = nullptr;
    }
}

}
