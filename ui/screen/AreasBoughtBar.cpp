/*
 * Turns the unlocked state of the level's areas into a fill rate for a progress bar, set directly
 * on the first frame and animated on later requests. Without a bar nothing happens.
 */
#include "ui/screen/AreasBoughtBar.h"

namespace game {

float AreasBoughtBar::AreasBoughtShare() const {
    const LevelProgressController* progress = levelProgress.Get();
    if (progress == nullptr || progress->unlockableAreas.empty()) {
        return 0;
    }
    int bought = 0;
    // An empty reference counts as not bought but stays in the total: two unlocked areas among
    // four entries, one of them empty, give 2 / 4 = 0.5.
    for (const auto& area : progress->unlockableAreas) {
        if (area && area->IsUnlocked()) {
            ++bought;
        }
    }
    return static_cast<float>(bought) / static_cast<float>(progress->unlockableAreas.size());
}

void AreasBoughtBar::OnFirstFrame() {
    // What was bought before this run shows as it is, without filling up again.
    if (framework::UI_ProgressBarController* bar = progressBar.Get()) {
        bar->SetFillRate(AreasBoughtShare(), true);
    }
}

void AreasBoughtBar::ShowAreasBought() {
    if (framework::UI_ProgressBarController* bar = progressBar.Get()) {
        bar->SetFillRate(AreasBoughtShare(), false);
        bar->Fill(true, fillDuration, easing);
    }
}

}  // namespace game
