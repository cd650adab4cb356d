/*
 * Turns a relative content path into a file on disk, and YAML text into a tree of nodes. A lookup
 * walks one list of root folders held in process state and takes the first that has the file, so
 * an earlier root hides the same path in a later one. ReadYaml goes through that lookup, parses
 * the text and keeps the tree beside the roots. A root added afterwards therefore does not change
 * a file that was already read.
 */
#include "engine/content/ContentFiles.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <map>
#include <set>

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"

namespace Engine::ContentFiles {
namespace {

struct FileState {
    std::vector<std::filesystem::path> roots{DataFolders::Data(), DataFolders::Program().parent_path() / "content"};
    // Keyed by the path without its extension. A map does not move its entries, so the references
    // that ReadYaml hands out stay valid as more files are added.
    std::map<std::string, Node, std::less<>> parsed;
};

// An absolute path is refused because `root / path` would drop the root. A ".." is refused
// wherever it stands, so "a/../b" fails too.
bool StaysInside(const std::filesystem::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

Node::Kind KindOfPlainScalar(const std::string& text) {
    if (text == "true" || text == "false") {
        return Node::Kind::Boolean;
    }
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "1.5" is a number, "1.5m" is text. from_chars also
    // accepts "inf" and "nan", which the finite check leaves as text.
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isNumber ? Node::Kind::Number : Node::Kind::Text;
}

Node FromYaml(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file, int line, int depth) {
    constexpr int c_DeepestYaml = 200;
    Node node;
    if (yaml.IsScalar()) {
        // yaml-cpp tags a quoted scalar with "!", so a quoted "12" or "true" stays text.
        const bool isQuoted = yaml.Tag() == "!";
        node = Node::Scalar(isQuoted ? Node::Kind::Text : KindOfPlainScalar(yaml.Scalar()), yaml.Scalar());
    }
    // Set before the depth check, so that its error can name the file and line.
    node.SetOrigin(file, line);
    if (depth > c_DeepestYaml) {
        node.Fail("nested too deeply");
    }
    if (yaml.IsSequence()) {
        node.Items().reserve(yaml.size());
        for (const YAML::Node& item : yaml) {
            node.Add(FromYaml(item, file, item.Mark().line + 1, depth + 1));
        }
    } else if (yaml.IsMap()) {
        node.Members().reserve(yaml.size());
        for (const auto& member : yaml) {
            // A value is reported at its key's line, which is where a reader looks for it.
            Node value = FromYaml(member.second, file, member.first.Mark().line + 1, depth + 1);
            if (node.Find(member.first.Scalar()) != nullptr) {
                value.Fail(fmt::format("'{}' is given twice", member.first.Scalar()));
            }
            node.Members().emplace_back(member.first.Scalar(), std::move(value));
        }
    }
    return node;
}

}  // namespace

void AddRoot(std::filesystem::path folder) {
    std::vector<std::filesystem::path>& roots = ProcessState<FileState>().roots;
    roots.insert(roots.begin(), std::move(folder));
}

std::vector<std::filesystem::path> Roots() {
    return ProcessState<FileState>().roots;
}

std::optional<std::filesystem::path> Find(std::string_view path) {
    if (!StaysInside(path)) {
        return std::nullopt;
    }
    for (const std::filesystem::path& root : ProcessState<FileState>().roots) {
        // With an error code the check does not throw; a root that cannot be read counts as not
        // having the file.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(root / path, ignored)) {
            return root / path;
        }
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder)) {
        return {};
    }
    // The set sorts the paths and merges one that several roots have.
    std::set<std::string> paths;
    for (const std::filesystem::path& root : Roots()) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) {
                paths.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

const Node& ReadYaml(std::string_view path) {
    auto& parsed = ProcessState<FileState>().parsed;
    if (const auto known = parsed.find(path); known != parsed.end()) {
        return known->second;
    }
    const std::string name = fmt::format("{}.yaml", path);
    const std::optional<std::filesystem::path> file = Find(name);
    const std::optional<std::string> text = file ? Files::ReadText(*file) : std::nullopt;
    if (!text) {
        throw DataError(name + ": no such file");
    }
    return parsed.emplace(path, ParseYaml(*text, name)).first->second;
}

Node ParseYaml(const std::string& text, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    try {
        return FromYaml(YAML::Load(text), file, 1, 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", *file, error.mark.line + 1, error.msg));
    }
}

}  // namespace Engine::ContentFiles
