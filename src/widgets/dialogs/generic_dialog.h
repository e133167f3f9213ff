#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

/// A dialog that is open while its object is shown.
class GenericDialog : public Engine::Component {
public:
    void Open() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }

    void Describe(Engine::Fields& f) override;
};

}  // namespace Brimvale
