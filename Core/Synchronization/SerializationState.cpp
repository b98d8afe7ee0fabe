#include "Core/Synchronization/SerializationState.h"

namespace Kestrane::Core::Runtime::inline Synchronization {

SerializationState::SerializationState() : State(std::make_shared<DictionaryNode>("root")) {}

NodePtr SerializationState::Enter(Slot slot, Kind kind) {
    if (kind == Kind::List) {
        return slot.id ? CurrentDictionary()->SetList(*slot.id) : CurrentList()->AddList();
    }
    return slot.id ? CurrentDictionary()->SetDictionary(*slot.id) : CurrentList()->AddDictionary();
}

}
