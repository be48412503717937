/*
 * Forwards preference reads and writes to the current world's store, tracing each one first when
 * that world's flag is on. Store and Fields look the current world up anew at every call, so a
 * world must be current whenever these methods run, and switching worlds switches both the store
 * and the flag.
 */
#include "game/services/PrefsWrapper.h"

#include <string_view>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/World.h"
#include "framework/parsing/NumberText.h"

namespace game {
namespace {

engine::PreferenceStore& Store() {
    return engine::World::Current().Preferences();
}

// Strings pass through by reference. Overload resolution prefers this function to the template
// below, which formats the numbers.
const std::string& Text(const std::string& text) {
    return text;
}
template <class Number>
std::string Text(Number number) {
    return framework::NumberText::Format(number);
}

// Writes "PP.<operation>(<key>[,<value>])" when tracing is on; builds nothing when it is off.
template <class... Value>
void Trace(std::string_view operation, const std::string& key, const Value&... value) {
    if (!PrefsWrapper::Fields().showPrefsChange) {
        return;
    }
    // The fold adds a comma and a value for each extra argument: SetInt on "GoldCount" with 5
    // gives PP.SetInt(GoldCount,5), while GetInt without a fallback gives PP.GetInt(GoldCount).
    std::string line = "PP.";
    line.append(operation).append("(").append(key);
    ((line.append(",").append(Text(value))), ...);
    line.append(")");
    engine::Log::Info(line);
}

}  // namespace

PrefsWrapper::ClassFields& PrefsWrapper::Fields() {
    return engine::World::Current().ClassState<ClassFields>();
}

void PrefsWrapper::SetFloat(const std::string& key, float f) {
    // The trace comes before the store call here and in the methods below, so a line records the
    // request, not its outcome.
    Trace("SetFloat", key, f);
    Store().SetFloat(key, f);
}

void PrefsWrapper::SetInt(const std::string& key, int i) {
    Trace("SetInt", key, i);
    Store().SetInt(key, i);
}

void PrefsWrapper::SetBool(const std::string& key, bool b) {
    // Traced as SetInt because an integer is what reaches the store; GetBool is traced as GetInt
    // for the same reason.
    Trace("SetInt", key, b);
    Store().SetInt(key, b ? 1 : 0);
}

void PrefsWrapper::SetString(const std::string& key, const std::string& s) {
    Trace("SetString", key, s);
    Store().SetString(key, s);
}

bool PrefsWrapper::HasKey(const std::string& key) {
    Trace("HasKey", key);
    return Store().HasKey(key);
}

int PrefsWrapper::GetInt(const std::string& key, int value) {
    // The traced value is the caller's fallback, not what the store returns.
    Trace("GetInt", key, value);
    return Store().Int(key, value);
}

int PrefsWrapper::GetInt(const std::string& key) {
    Trace("GetInt", key);
    return Store().Int(key);
}

bool PrefsWrapper::GetBool(const std::string& key) {
    Trace("GetInt", key);
    return Store().Int(key) == 1;
}

std::string PrefsWrapper::GetString(const std::string& key, const std::string& value) {
    Trace("GetString", key, value);
    return Store().String(key, value);
}

std::string PrefsWrapper::GetString(const std::string& key) {
    Trace("GetString", key);
    return Store().String(key);
}

float PrefsWrapper::GetFloat(const std::string& key, float value) {
    Trace("GetFloat", key, value);
    return Store().Float(key, value);
}

float PrefsWrapper::GetFloat(const std::string& key) {
    Trace("GetFloat", key);
    return Store().Float(key);
}

void PrefsWrapper::DeleteKey(const std::string& key) {
    Trace("DeleteKey", key);
    Store().DeleteKey(key);
}

}  // namespace game
