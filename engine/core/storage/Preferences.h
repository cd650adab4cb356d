#pragma once

#include <string>
#include <string_view>

/// A small key-value store in the persistent folder. Any key is legal, the empty one too. A key holds one value;
/// reading it as another type gives the default. Every change is on disk when the call returns. Any thread.
namespace Engine::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Tries again to write what the disk refused before. False, with an error in the log, when it still does.
bool Save();

}  // namespace Engine::Preferences
