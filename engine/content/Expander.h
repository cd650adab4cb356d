#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Node.h"

namespace Engine {

/// Turns a content file into one plain tree: parameters and theme values are put in, and variants are merged into what
/// they extend. Every node keeps the file and line where it was written. Throws `DataError`.
class Expander {
public:
    /// The edition that a file has by its folder or its `edition` key.
    static std::optional<Edition> OwnEdition(std::string_view path);

    explicit Expander(Edition edition) : m_Edition(edition) {}

    Node ExpandLayout(const std::string& path);
    Node ExpandScene(const std::string& path);
    Node ExpandData(const std::string& path);

    /// Whether the result would have been another in the other edition.
    bool DependsOnEdition() const { return m_DependsOnEdition; }

    /// A value of the edition's theme, as in "colors.accent".
    std::optional<Node> ThemeValue(std::string_view name);

private:
    enum class Form { Object, Scene, Data };

    Node ExpandFile(const Node& path, const Node& with, Form form);
    Node Expand(Node node, Form form);
    void Merge(Node& base, const Node& variant, Form form);
    void MergeChildren(Node& children, const Node& variants);
    void MergeChild(Node& children, Node child, std::string_view path);
    void Substitute(Node& node, const Node& parameters, int depth = 0);

    Edition m_Edition;
    bool m_DependsOnEdition = false;
    std::vector<std::string> m_OpenFiles;
};

}  // namespace Engine
