#pragma once

#include <filesystem>

/// Where the program finds and keeps its files. All paths are absolute. Any thread.
namespace Engine::DataFolders {

/// What must survive a restart: the setting "folders.persistent", else a folder in the user's data home.
/// Made when it is missing, as is Cache(), the owner's alone (0700).
std::filesystem::path Persistent();
/// What may be lost at any time: "folders.cache", else "Cache" in the persistent folder.
std::filesystem::path Cache();
/// The content that comes with the program: "folders.data", else `content` in the tree that it was built in.
std::filesystem::path Data();
/// Files that come with the program and are read as they are: "folders.streaming", else "streaming" in Data().
std::filesystem::path Streaming();
/// The folder of the running executable.
std::filesystem::path Program();

}  // namespace Engine::DataFolders
