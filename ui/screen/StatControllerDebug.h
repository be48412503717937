#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A one-line debug display of the gold.
class StatControllerDebug : public engine::Component {
public:
    engine::Ref<engine::Text> goldText;

    void SetGoldText(int goldValue);

protected:
    void OnFirstFrame() override;
};

}  // namespace game
