/*
 * Turns the saved level counter into a running level: the counter is read on creation, mapped to a
 * template, and a copy of that template is placed in the world and started. Raising the counter
 * saves it but creates nothing, so a caller that wants the next level calls CreateLevel
 * afterwards, as the test routine does.
 */
#include "game/flow/LevelController.h"

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/World.h"
#include "game/services/PrefsWrapper.h"
#include "game/services/SavedInt.h"

namespace game {

void LevelController::OnCreate() {
    Singleton::OnCreate();
    LoadData();
}

void LevelController::LoadData() {
    currentLevelIndex = SavedInt::Read(CURRENT_LEVEL_INDEX_PREFS_KEY);
    if (currentLevelIndex < 0) {
        engine::Log::Error("Save: level " + std::to_string(currentLevelIndex) + " under \"" +
                           CURRENT_LEVEL_INDEX_PREFS_KEY + "\" is negative; starting at level 0");
        currentLevelIndex = 0;
    }
}

void LevelController::SaveData() {
    PrefsWrapper::SetInt(CURRENT_LEVEL_INDEX_PREFS_KEY, currentLevelIndex);
}

const engine::SceneObject* LevelController::SelectLevelTemplate(int index) const {
    if (index < 0) {
        return nullptr;
    }
    const int levelCount = static_cast<int>(levelTemplates.size());
    if (index < levelCount) {
        return levelTemplates[static_cast<std::size_t>(index)].Get();
    }
    const int loopedCount = static_cast<int>(loopedLevelTemplates.size());
    if (loopedCount == 0) {
        return nullptr;
    }
    // With 3 levels and 2 looped ones, index 4 becomes 1 and picks the second looped level; index
    // 5 becomes 2 and wraps to 0.
    index -= levelCount;
    if (index >= loopedCount) {
        index %= loopedCount;
    }
    return loopedLevelTemplates[static_cast<std::size_t>(index)].Get();
}

void LevelController::CreateLevel(float currentLevelDestroyDelay) {
    const int index = alwaysCreatedIndex != -1 ? alwaysCreatedIndex : currentLevelIndex;
    // Has to run before currentLevel is overwritten with the new copy, because the old level is
    // reached only through it.
    if (currentLevelDestroyDelay != 0 && currentLevel != nullptr) {
        World().Destroy(currentLevel->Object(), currentLevelDestroyDelay);
    }
    const engine::SceneObject* levelTemplate = SelectLevelTemplate(index);
    if (levelTemplate == nullptr) {
        engine::Log::Error("LevelController: no level template for level " + std::to_string(index) + " (" +
                           std::to_string(levelTemplates.size()) + " levels, " +
                           std::to_string(loopedLevelTemplates.size()) + " looped levels)");
        return;
    }
    engine::SceneObject& copy = World().Instantiate(*levelTemplate, levelTemplate->Node().Position(),
                                                    levelTemplate->Node().Rotation());
    currentLevel = copy.Get<Level>();
    if (currentLevel == nullptr) {
        engine::Log::Error("LevelController: level template \"" + levelTemplate->Name() +
                           "\" has no Level at its root");
        return;
    }
    currentLevel->StartLevel();
}

void LevelController::IncreaseCurrentLevelIndex() {
    currentLevelIndex += 1;
    SaveData();
}

void LevelController::DestroyCurrentLevel() {
    if (currentLevel != nullptr) {
        currentLevel->DestroyLevel();
        currentLevel = nullptr;
    }
}

void LevelController::ResetLevelState() {
    alwaysCreatedIndex = -1;
    // Writes only the stored value. The next SaveData in this run puts the in-memory counter back
    // over the 0.
    PrefsWrapper::SetInt(CURRENT_LEVEL_INDEX_PREFS_KEY, 0);
}

void LevelController::TestLevels() {
    // With the default 25 iterations the counter, in memory and saved, goes up by 25 in a little
    // over 6 seconds.
    StartRoutine(TestLevelRoutine(debugLevelIterations));
}

engine::Routine LevelController::TestLevelRoutine(int iterations) {
    for (int i = 0; i < iterations; ++i) {
        IncreaseCurrentLevelIndex();
        // The destroy delay of 0.15 s is shorter than the 0.25 s interval, so a replaced level is
        // due to go before the next one is created.
        CreateLevel(TEST_LEVEL_DESTROY_DELAY);
        // A fresh wait each time: the shared cache is for the game's own timed loops.
        co_await engine::WaitForSeconds(TEST_LEVEL_INTERVAL);
    }
}

}  // namespace game
