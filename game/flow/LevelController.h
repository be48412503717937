#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Singleton.h"
#include "game/services/ISaving.h"
#include "game/services/Level.h"

namespace game {

// Chooses the level from the saved level counter and creates it. One level is created at start and
// stays for the run; the other operations are for debugging.
class LevelController : public framework::Singleton<LevelController>, public ISaving {
public:
    inline static const std::string CURRENT_LEVEL_INDEX_PREFS_KEY = "CurrentLevel";
    static constexpr float TEST_LEVEL_DESTROY_DELAY = 0.15f;
    static constexpr float TEST_LEVEL_INTERVAL = 0.25f;

    // Played once, in order.
    std::vector<engine::Ref<engine::SceneObject>> levelTemplates;
    // Cycled through once levelTemplates are exhausted.
    std::vector<engine::Ref<engine::SceneObject>> loopedLevelTemplates;
    // When not -1, used instead of the saved counter.
    int alwaysCreatedIndex = -1;
    int debugLevelIterations = 25;
    int currentLevelIndex = 0;

    Level* CurrentLevel() const { return currentLevel.Get(); }
    int CurrentLevelIndexRaw() const { return currentLevelIndex; }

    // Copies the level template the counter selects and starts it. A delay other than 0 also destroys
    // the current level after that many seconds; with 0 it stays.
    void CreateLevel(float currentLevelDestroyDelay);
    void LoadData() override;
    void SaveData() override;
    void IncreaseCurrentLevelIndex();
    void DestroyCurrentLevel();
    // The next run starts at level 0; the counter of this run is kept.
    void ResetLevelState();
    void TestLevels();

    // The template a level counter value selects, or none when the lists do not hold it.
    const engine::SceneObject* SelectLevelTemplate(int index) const;

protected:
    void OnCreate() override;

private:
    engine::Routine TestLevelRoutine(int iterations);

    engine::Ref<Level> currentLevel;
};

}  // namespace game
