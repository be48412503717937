/*
 * Checks a level against a registry holding the registered components and turns the outcome into
 * text and an exit code. A load error thrown on the way and the problems the check itself returns
 * end in the same list, so both print alike.
 */
#include "app/cli/CheckCommand.h"

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoadError.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"

namespace app {

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_BAD_INPUT = 2;

}  // namespace

int RunCheck(const std::optional<std::filesystem::path>& level, std::ostream& out, std::ostream& err) {
    engine::types::TypeRegistry registry;
    app::RegisterAllComponents(registry);
    engine::level::LevelCheck check;
    try {
        check =
            engine::level::LevelLoader(registry).Check(engine::level::LevelText::FromFileOrDefault(level));
    } catch (const engine::level::LevelLoadError& error) {
        // Kept here instead of passing up to RunCommandLine, so every failed check leaves through
        // the one exit below.
        check.errors = error.Lines();
    }
    if (!check.Ok()) {
        for (const std::string& line : check.errors) {
            err << "station: " << line << '\n';
        }
        return EXIT_BAD_INPUT;
    }
    out << "ok: " << check.objects << " objects, " << check.templates << " templates, " << check.assets
        << " assets\n";
    return EXIT_OK;
}

}  // namespace app
