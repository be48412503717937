#include "engine/level/NestingCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonPointer.h"
#include "engine/level/LevelData.h"
#include "engine/level/MessageText.h"

namespace engine::level {

namespace {

// Levels of objects a tree may reach, and copies within copies of templates: far more than any
// level needs, few enough that building and copying a tree keeps its stack.
constexpr std::size_t MAX_NESTING = 256;
// Templates named in the message about a cycle.
constexpr std::size_t MAX_CYCLE_SHOWN = 6;

struct Use {
    int templateIndex;
    std::string pointer;
    std::size_t level;  // of the copy inside its tree, the root being 1
};

void CollectUses(const ObjectDef& object, std::size_t level, std::vector<Use>& uses, std::size_t& deepest) {
    deepest = std::max(deepest, level);
    if (object.templateIndex >= 0) {
        uses.push_back({object.templateIndex, JsonPointer::Append(object.pointer, "template"), level});
    }
    for (const ObjectDef& child : object.children) {
        CollectUses(child, level + 1, uses, deepest);
    }
}

class CycleSearch {
public:
    CycleSearch(LevelData& data, Diagnostics& diagnostics)
        : data_(data),
          diagnostics_(diagnostics),
          state_(data.templates.size(), State::Unvisited),
          depth_(data.templates.size(), 0) {
        for (std::size_t i = 0; i < data.templates.size(); ++i) {
            CollectUses(data.templates[i].root, 1, uses_.emplace_back(), depth_[i]);
        }
    }

    void Run() {
        for (std::size_t i = 0; i < data_.templates.size(); ++i) {
            if (state_[i] == State::Unvisited) {
                Visit(static_cast<int>(i));
            }
        }
        for (const ObjectDef& root : data_.scene) {
            CheckScene(root);
        }
    }

private:
    enum class State { Unvisited, OnPath, Done };

    void Visit(int index) {
        const auto at = static_cast<std::size_t>(index);
        state_[at] = State::OnPath;
        path_.push_back(index);
        for (const Use& use : uses_[at]) {
            const auto used = static_cast<std::size_t>(use.templateIndex);
            if (state_[used] == State::OnPath) {
                Report(use);
                continue;
            }
            if (state_[used] == State::Unvisited && path_.size() == MAX_NESTING) {
                // The chain of copies alone is too deep; stop here rather than follow it further.
                ReportTooDeep(use);
                depth_[at] = MAX_NESTING + 1;
                continue;
            }
            if (state_[used] == State::Unvisited) {
                Visit(use.templateIndex);
            }
            if (data_.templates[used].faulty) {
                continue;  // reported, never expanded
            }
            const std::size_t through = Through(use);
            if (through > MAX_NESTING && depth_[at] <= MAX_NESTING) {
                ReportTooDeep(use);
            }
            depth_[at] = std::max(depth_[at], through);
        }
        path_.pop_back();
        state_[at] = State::Done;
        if (depth_[at] > MAX_NESTING) {
            data_.templates[at].faulty = true;
        }
        // Every template it holds is done, so their counts are known.
        data_.templates[at].objectCount = data_.ObjectCount(data_.templates[at].root);
    }

    // Levels a copy reaches in the tree that holds it: it stands in its template's root.
    std::size_t Through(const Use& use) const {
        return use.level - 1 + depth_[static_cast<std::size_t>(use.templateIndex)];
    }

    void CheckScene(const ObjectDef& root) {
        std::vector<Use> uses;
        std::size_t deepest = 0;
        CollectUses(root, 1, uses, deepest);
        for (const Use& use : uses) {
            if (!data_.templates[static_cast<std::size_t>(use.templateIndex)].faulty &&
                Through(use) > MAX_NESTING) {
                ReportTooDeep(use);
                return;  // once for each root, as for each template
            }
        }
    }

    void Report(const Use& use) {
        std::vector<std::string> cycle;
        bool inCycle = false;
        for (const int index : path_) {
            inCycle = inCycle || index == use.templateIndex;
            if (inCycle) {
                data_.templates[static_cast<std::size_t>(index)].faulty = true;
                cycle.push_back(MessageText::Cut(data_.templates[static_cast<std::size_t>(index)].name,
                                                 MessageText::MAX_NAME_BYTES));
            }
        }
        cycle.push_back(cycle.front());
        if (cycle.size() > MAX_CYCLE_SHOWN) {
            // The first few and the last, so the line stays short.
            cycle.erase(cycle.begin() + MAX_CYCLE_SHOWN / 2, cycle.end() - MAX_CYCLE_SHOWN / 2);
            cycle.insert(cycle.begin() + MAX_CYCLE_SHOWN / 2, "...");
        }
        std::string chain;
        for (const std::string& name : cycle) {
            chain += (chain.empty() ? "" : " -> ") + name;
        }
        diagnostics_.Add(
            use.pointer,
            "template " +
                MessageText::Quoted(data_.templates[static_cast<std::size_t>(use.templateIndex)].name) +
                " contains itself (" + chain + ")");
    }

    void ReportTooDeep(const Use& use) {
        diagnostics_.Add(use.pointer, "objects and copies of templates nest more than " +
                                          std::to_string(MAX_NESTING) + " levels deep here");
    }

    LevelData& data_;
    Diagnostics& diagnostics_;
    std::vector<std::vector<Use>> uses_;
    std::vector<State> state_;
    // How many levels building a copy of each template nests, once it is Done.
    std::vector<std::size_t> depth_;
    std::vector<int> path_;
};

}  // namespace

void NestingCheck::Mark(LevelData& data, Diagnostics& diagnostics) {
    CycleSearch(data, diagnostics).Run();
}

}  // namespace engine::level
