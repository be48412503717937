/*
 * Answers whether one template holds a copy of another, at whatever depth. The constructor turns
 * the definitions into a list of direct holders for each template, and Holds follows those lists
 * upwards and keeps the outcome for each `inner` asked about. Templates changed after construction
 * are not noticed.
 */
#include "engine/level/TemplateHolders.h"

#include "engine/level/LevelData.h"

namespace engine::level {

TemplateHolders::TemplateHolders(const LevelData& data) : usedBy_(data.templates.size()) {
    // Each template's tree is walked once; a template it copies many times is noted once.
    std::vector<int> notedFor(data.templates.size(), -1);
    for (std::size_t holder = 0; holder < data.templates.size(); ++holder) {
        std::vector<const ObjectDef*> pending{&data.templates[holder].root};
        while (!pending.empty()) {
            const ObjectDef& object = *pending.back();
            pending.pop_back();
            // Holders are walked one after another, so the last holder noted is enough to spot a
            // repeat: once holder 2 has noted template 5, further copies of 5 in it are skipped.
            if (object.templateIndex >= 0 &&
                notedFor[static_cast<std::size_t>(object.templateIndex)] != static_cast<int>(holder)) {
                notedFor[static_cast<std::size_t>(object.templateIndex)] = static_cast<int>(holder);
                usedBy_[static_cast<std::size_t>(object.templateIndex)].push_back(static_cast<int>(holder));
            }
            for (const ObjectDef& child : object.children) {
                pending.push_back(&child);
            }
        }
    }
}

bool TemplateHolders::Holds(int outer, int inner) {
    // The search runs only when `inner` is new to the map; later questions read the stored flags.
    auto [it, added] = holdersOf_.try_emplace(inner);
    std::vector<bool>& holders = it->second;
    if (added) {
        holders.assign(usedBy_.size(), false);
        std::vector<int> pending{inner};
        while (!pending.empty()) {
            const int used = pending.back();
            pending.pop_back();
            for (const int holder : usedBy_[static_cast<std::size_t>(used)]) {
                // Queueing a holder only when its flag is first set ends the search even when
                // templates hold each other in a cycle.
                if (!holders[static_cast<std::size_t>(holder)]) {
                    holders[static_cast<std::size_t>(holder)] = true;
                    pending.push_back(holder);
                }
            }
        }
    }
    return holders[static_cast<std::size_t>(outer)];
}

}  // namespace engine::level
