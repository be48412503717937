#pragma once

#include <string>

namespace game {

// The one way the game reaches the preference store of the current world (the one running the
// calling code). Booleans are kept as the integers 1 and 0, and only a stored 1 reads as true. With
// `showPrefsChange` on, every operation writes a "PP." line to the log before it forwards.
class PrefsWrapper {
public:
    PrefsWrapper() = delete;

    // Class-level fields. They belong to the current world, so every world starts with the defaults.
    struct ClassFields {
        bool showPrefsChange = false;
    };
    static ClassFields& Fields();

    static void SetFloat(const std::string& key, float f);
    static void SetInt(const std::string& key, int i);
    static void SetBool(const std::string& key, bool b);
    static void SetString(const std::string& key, const std::string& s);
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    static bool GetBool(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
    static float GetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static void DeleteKey(const std::string& key);
};

}  // namespace game
