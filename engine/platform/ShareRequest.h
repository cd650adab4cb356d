#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Texture2D;

enum class ShareResult { Unknown, Shared, NotShared };

/// Something to pass on to other people. The desktop's share sheet opens each file in the program that the user has
/// for it, and puts the words on the clipboard. Main thread only.
///
///     ShareRequest().AddFile(picture, "Image.png").SetCallback(callback).Share();
class ShareRequest {
public:
    struct File {
        std::filesystem::path Path;
        std::string MimeType;
    };

    struct Outcome {
        ShareResult Result = ShareResult::Unknown;
        std::string Target;
    };

    using Callback = std::function<void(ShareResult result, const std::string& target)>;
    using Sheet = std::function<Outcome(const ShareRequest&)>;

    /// Stands in for the desktop's sheet until the process state is reset.
    static void SetSheet(Sheet sheet);

    /// A file that does not exist, or a missing picture, is logged and left out.
    ShareRequest& AddFile(const std::filesystem::path& path, std::string mimeType = {});
    /// Saves the picture in the cache folder: as JPEG if the name ends so, otherwise as PNG.
    ShareRequest& AddFile(const Texture2D* picture, const std::string& fileName);
    ShareRequest& SetSubject(std::string subject);
    ShareRequest& SetTitle(std::string title);
    ShareRequest& SetText(std::string text);
    ShareRequest& SetUrl(std::string url);
    ShareRequest& SetCallback(Callback callback);

    /// Shows the sheet. The callback runs at the beginning of the next frame.
    void Share() const;

    const std::vector<File>& Files() const { return m_Files; }
    const std::string& Subject() const { return m_Subject; }
    const std::string& Title() const { return m_Title; }
    const std::string& Text() const { return m_Text; }
    const std::string& Url() const { return m_Url; }

private:
    Outcome ShowOnDesktop() const;

    std::vector<File> m_Files;
    std::string m_Subject;
    std::string m_Title;
    std::string m_Text;
    std::string m_Url;
    Callback m_Callback;
};

}  // namespace Engine
