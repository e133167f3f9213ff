/*
 * Merges what an object's active screen components contribute, in component order, into fresh
 * Traits.
 */
#include "engine/ui/element.h"

namespace Engine::Ui {

Traits Traits::Of(const GameObject& object) {
    Traits traits;
    ForEachElement(object, [&](Element& element) { element.Contribute(traits); });
    return traits;
}

}  // namespace Engine::Ui
