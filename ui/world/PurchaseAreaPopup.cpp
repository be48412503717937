/*
 * Writes the paid amount and the price into two separate texts; either may be unset, and the other
 * is still updated.
 */
#include "ui/world/PurchaseAreaPopup.h"

#include <string>

namespace game {

void PurchaseAreaPopup::ChangeProgress(int currentProgress, int targetProgress) {
    if (currentProgressText != nullptr) {
        currentProgressText->SetContent(std::to_string(currentProgress));
    }
    if (targetProgressText != nullptr) {
        targetProgressText->SetContent(std::to_string(targetProgress));
    }
}

}  // namespace game
