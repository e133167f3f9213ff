/*
 * Writes a label's text and triggers the object's animator, looked up when unset.
 */
#include "race_view/hud/world_space_text.h"

#include "widgets/common/ui.h"

namespace Brimvale {

void WorldSpaceText::Describe(Engine::Fields& f) {
    f("displayedText", displayedText);
    f("animator", animator);
}

void WorldSpaceText::SetText(std::string_view text) {
    // Qualified, because the member of the same name hides the free function.
    Brimvale::SetText(displayedText, text);
    if (!animator) animator = Object().GetComponent<Engine::Animator>();
    if (animator) animator->SetTrigger("TriggerTextChanged");
}

}  // namespace Brimvale
