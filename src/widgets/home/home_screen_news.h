#pragma once

#include "widgets/common/ui_types.h"

namespace Brimvale {

struct GlobalGameConstants;

/// The news that the server sends at sign-in. Until there are any constants, the designer's texts stay.
class HomeScreenNews final : public Engine::Component {
public:
    /// For every news panel of the scene.
    static void SetGlobalConstants(std::shared_ptr<const GlobalGameConstants> constants);
    void UpdateContentsIfChanged();

    void Describe(Engine::Fields& f) override;

private:
    void OnEnable() override { UpdateContentsIfChanged(); }
    void Update() override;

    // A container is shown only while its text is not empty.
    ObjectRef NewsTypeContainer;
    ObjectRef NewsTitleContainer;
    ObjectRef NewsContentContainer;
    LabelRef NewsTypeText;
    LabelRef NewsTitleText;
    LabelRef NewsContentText;

    double lastUpdate = 0;
};

}  // namespace Brimvale
