/*
 * Registers opening and closing by name; derived dialogs keep both by calling this Describe from
 * theirs.
 */
#include "widgets/dialogs/generic_dialog.h"

#include "engine/assets/fields.h"

namespace Brimvale {

void GenericDialog::Describe(Engine::Fields& f) {
    f.Operation("Open", this, &GenericDialog::Open);
    f.Operation("Close", this, &GenericDialog::Close);
}

}  // namespace Brimvale
