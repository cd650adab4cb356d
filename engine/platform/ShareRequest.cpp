/*
 * Collects files and words by chained setters and passes them to a sheet: the replacement in the
 * process state if one is set, otherwise the desktop. Pictures are first written to the cache
 * folder and then added like other files. Share settles the outcome at once but posts the
 * callback, so the caller's code after Share runs before it.
 */
#include "engine/platform/ShareRequest.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/platform/Desktop.h"

namespace Engine {

namespace {

struct ShareSheetState {
    ShareRequest::Sheet Replacement;
};

}  // namespace

void ShareRequest::SetSheet(Sheet sheet) {
    ProcessState<ShareSheetState>().Replacement = std::move(sheet);
}

ShareRequest& ShareRequest::AddFile(const std::filesystem::path& path, std::string mimeType) {
    // With an error code the check answers false instead of throwing, so an unreadable path is
    // logged like one that does not exist.
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
        m_Files.push_back({path, std::move(mimeType)});
    } else {
        Log::Error(fmt::format("Cannot share {}: there is no such file", path.string()));
    }
    return *this;
}

ShareRequest& ShareRequest::AddFile(const Texture2D* picture, const std::string& fileName) {
    if (!picture) {
        Log::Error(fmt::format("Cannot share {}: there is no picture", fileName));
        return *this;
    }
    // Only the last part of the name counts, so the picture stays in this folder: "a/b.png"
    // becomes "Shared/b.png".
    const std::filesystem::path path = DataFolders::Cache() / "Shared" / std::filesystem::path(fileName).filename();
    const bool isJpeg = path.extension() == ".jpg" || path.extension() == ".jpeg";
    const Bytes encoded = isJpeg ? picture->EncodeToJPG(95) : picture->EncodeToPNG();
    if (const std::error_code error = Engine::Files::WriteAtomically(path, ByteView(encoded))) {
        Log::Error(fmt::format("Cannot share {}: {}", path.string(), error.message()));
        return *this;
    }
    // The other overload checks that the file is there before it joins the list.
    return AddFile(path, isJpeg ? "image/jpeg" : "image/png");
}

ShareRequest& ShareRequest::SetSubject(std::string subject) {
    m_Subject = std::move(subject);
    return *this;
}

ShareRequest& ShareRequest::SetTitle(std::string title) {
    m_Title = std::move(title);
    return *this;
}

ShareRequest& ShareRequest::SetText(std::string text) {
    m_Text = std::move(text);
    return *this;
}

ShareRequest& ShareRequest::SetUrl(std::string url) {
    m_Url = std::move(url);
    return *this;
}

ShareRequest& ShareRequest::SetCallback(Callback callback) {
    m_Callback = std::move(callback);
    return *this;
}

void ShareRequest::Share() const {
    const Sheet& sheet = ProcessState<ShareSheetState>().Replacement;
    const Outcome outcome = sheet ? sheet(*this) : ShowOnDesktop();
    if (m_Callback) {
        // The callback and the outcome are copied into the task, because the request is often a
        // temporary that is gone by the next frame.
        Frame::Post([callback = m_Callback, outcome] { callback(outcome.Result, outcome.Target); });
    }
}

ShareRequest::Outcome ShareRequest::ShowOnDesktop() const {
    // Empty parts are dropped so that they leave no blank lines: subject "Hi", no text and address
    // "u" give "Hi", a line break and "u". With no words at all the clipboard keeps what it had.
    // The title takes no part.
    std::vector<std::string> words{m_Subject, m_Text, m_Url};
    std::erase(words, "");
    if (!words.empty()) {
        Desktop::SetClipboardText(fmt::format("{}", fmt::join(words, "\n")));
    }
    if (m_Files.empty()) {
        // Without files the words alone decide the result.
        return words.empty() ? Outcome{ShareResult::NotShared, ""} : Outcome{ShareResult::Shared, "Clipboard"};
    }
    // Files are opened in the order they were added, and the first that fails ends the loop, so
    // those after it are not tried.
    const bool opened = std::ranges::all_of(m_Files, [](const File& file) { return Desktop::OpenFile(file.Path); });
    return opened ? Outcome{ShareResult::Shared, "Desktop"} : Outcome{ShareResult::NotShared, ""};
}

}  // namespace Engine
