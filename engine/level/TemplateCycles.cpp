/*
 * Searches the templates depth first for copies that lead back to a template still being walked.
 * CycleSearch first collects the copies each template makes, then Run starts a walk from each
 * template not reached yet. Visit keeps the current chain in `path_`, and Report uses it to mark
 * the templates of a cycle and spell the cycle out.
 */
#include "engine/level/TemplateCycles.h"

#include <string>
#include <vector>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonPointer.h"
#include "engine/level/LevelData.h"

namespace engine::level {

namespace {

struct Use {
    int templateIndex;
    std::string pointer;
};

// A negative index means the object copies no template. A template copied twice gives two entries,
// since each has its own place to report.
void CollectUses(const ObjectDef& object, std::vector<Use>& uses) {
    if (object.templateIndex >= 0) {
        uses.push_back({object.templateIndex, JsonPointer::Append(object.pointer, "template")});
    }
    for (const ObjectDef& child : object.children) {
        CollectUses(child, uses);
    }
}

class CycleSearch {
public:
    CycleSearch(LevelData& data, Diagnostics& diagnostics)
        : data_(data), diagnostics_(diagnostics), state_(data.templates.size(), State::Unvisited) {
        // Entry i of `uses_` belongs to template i; Visit indexes both lists with the same number.
        for (const TemplateDef& definition : data.templates) {
            CollectUses(definition.root, uses_.emplace_back());
        }
    }

    void Run() {
        for (std::size_t i = 0; i < data_.templates.size(); ++i) {
            if (state_[i] == State::Unvisited) {
                Visit(static_cast<int>(i));
            }
        }
    }

private:
    enum class State { Unvisited, OnPath, Done };

    void Visit(int index) {
        state_[static_cast<std::size_t>(index)] = State::OnPath;
        path_.push_back(index);
        for (const Use& use : uses_[static_cast<std::size_t>(index)]) {
            const auto used = static_cast<std::size_t>(use.templateIndex);
            // A template still on the path was entered earlier in this very chain, so this copy
            // closes a cycle. One that is Done is skipped, which keeps the walk finite and visits
            // each template once.
            if (state_[used] == State::OnPath) {
                Report(use);
            } else if (state_[used] == State::Unvisited) {
                Visit(use.templateIndex);
            }
        }
        path_.pop_back();
        state_[static_cast<std::size_t>(index)] = State::Done;
    }

    void Report(const Use& use) {
        std::string chain;
        bool inCycle = false;
        // Only the part of the path from the reused template on is the cycle. With path A, B, C
        // and a copy of B in C, A is left unmarked, B and C become cyclic, and the message shows B
        // -> C -> B.
        for (const int index : path_) {
            inCycle = inCycle || index == use.templateIndex;
            if (inCycle) {
                data_.templates[static_cast<std::size_t>(index)].cyclic = true;
                chain += data_.templates[static_cast<std::size_t>(index)].name + " -> ";
            }
        }
        const std::string& name = data_.templates[static_cast<std::size_t>(use.templateIndex)].name;
        diagnostics_.Add(use.pointer, "template \"" + name + "\" contains itself (" + chain + name + ")");
    }

    LevelData& data_;
    Diagnostics& diagnostics_;
    std::vector<std::vector<Use>> uses_;
    std::vector<State> state_;
    std::vector<int> path_;
};

}  // namespace

void TemplateCycles::Mark(LevelData& data, Diagnostics& diagnostics) {
    CycleSearch(data, diagnostics).Run();
}

}  // namespace engine::level
