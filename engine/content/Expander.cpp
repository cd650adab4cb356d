/*
 * Resolves a file in a fixed order: parameter defaults, the values given by `with`, substitution
 * in the whole tree, then the extended file, over which its own keys are merged. As substitution
 * comes first, a `$name` is looked up among the parameters of the file in which it stands, then in
 * the theme. `ExpandFile`, `Expand` and the merge functions call one another for nested objects,
 * while `m_OpenFiles` holds the chain of files being expanded.
 */
#include "engine/content/Expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/content/ContentFiles.h"

namespace Engine {
namespace {

constexpr int c_LongestChain = 16;

const Node* FindDotted(const Node& map, std::string_view name) {
    const size_t dot = name.find('.');
    const Node* first = map.Find(name.substr(0, dot));
    return first == nullptr || dot == std::string_view::npos ? first : FindDotted(*first, name.substr(dot + 1));
}

// Only maps are merged key by key, and a list is replaced whole: {a: 1, b: [1, 2]} with the
// variant {b: [3]} becomes {a: 1, b: [3]}.
void MergeValues(Node& base, const Node& variant) {
    if (!base.IsMap() || !variant.IsMap()) {
        base = variant;
        return;
    }
    for (const auto& [key, value] : variant.Members()) {
        if (Node* present = base.Find(key)) {
            MergeValues(*present, value);
        } else {
            base.Set(key, value);
        }
    }
}

Node& SlotOf(Node& map, const std::string& key) {
    Node* present = map.Find(key);
    return present != nullptr ? *present : map.Set(key, Node());
}

// Without a slash, npos + 1 wraps to 0 and the whole path is returned.
std::string LastWordOfPath(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::optional<Edition> Expander::OwnEdition(std::string_view path) {
    if (const Node& named = ContentFiles::ReadYaml(path)["edition"]; !named.IsNull()) {
        if (!ParseEdition(named.AsText())) {
            named.Fail("the edition is ZR2024 or ZR2025");
        }
        return ParseEdition(named.AsText());
    }
    // Goes from the outermost folder inwards, without the file's own name; the first folder that
    // names an edition decides.
    for (const std::filesystem::path& folder : std::filesystem::path(path).parent_path()) {
        if (const std::optional<Edition> edition = ParseEdition(folder.native())) {
            return edition;
        }
    }
    return std::nullopt;
}

Node Expander::ExpandLayout(const std::string& path) {
    return ExpandFile(path, {}, Form::Object);
}

Node Expander::ExpandScene(const std::string& path) {
    return ExpandFile(path, {}, Form::Scene);
}

Node Expander::ExpandData(const std::string& path) {
    return ExpandFile(path, {}, Form::Data);
}

std::optional<Node> Expander::ThemeValue(std::string_view name) {
    m_DependsOnEdition = true;
    std::string theme = fmt::format("themes/{}", EditionName(m_Edition));
    for (int step = 0; step < c_LongestChain && ContentFiles::Find(theme + ".yaml"); ++step) {
        const Node& values = ContentFiles::ReadYaml(theme);
        // The nearest theme with the full dotted name wins. Its value is taken whole, so a map is
        // not completed from the themes further down the chain.
        if (const Node* value = FindDotted(values, name)) {
            return *value;
        }
        theme = values["extends"].IsText() ? values["extends"].AsText() : "";
    }
    return std::nullopt;
}

Node Expander::ExpandFile(const Node& pathNode, const Node& with, Form form) {
    const std::string path = pathNode.AsText();
    // Only files still being expanded count: two siblings may extend one file, but a layout cannot
    // contain itself at any depth.
    if (std::ranges::count(m_OpenFiles, path) > 0) {
        pathNode.Fail(fmt::format("'{}' extends itself", path));
    }
    if (!ContentFiles::Find(path + ".yaml")) {
        pathNode.Fail(fmt::format("there is no file '{}'", path));
    }
    Node node = ContentFiles::ReadYaml(path);
    Node parameters = node["params"];
    node.Remove("params");
    node.Remove("edition");
    // Defaults are resolved without parameters, so they may use theme values but not each other.
    Substitute(parameters, {});

    // What this file does not declare is meant for the one that it extends.
    Node passedOn;
    for (const auto& [key, value] : with.Members()) {
        if (parameters.Find(key) == nullptr && node.Find("extends") == nullptr) {
            value.Fail(fmt::format("'{}' has no parameter '{}'", path, key));
        }
        (parameters.Find(key) != nullptr ? parameters : passedOn).Set(key, value);
    }
    Substitute(node, parameters);
    // Merged after the substitution, as the giver has already resolved these values. They go over
    // the file's own `with`: if this file passes size 2 to its base but is given an undeclared
    // size 3, the base gets 3.
    if (passedOn.IsMap()) {
        MergeValues(SlotOf(node, "with"), passedOn);
    }
    // Set before the merge, so this name replaces that of the extended file, and an object that
    // extends this one can still rename itself.
    if (form == Form::Object && node.Find("name") == nullptr) {
        node.Set("name", LastWordOfPath(path));
    }

    m_OpenFiles.push_back(path);
    Node expanded = Expand(std::move(node), form);
    m_OpenFiles.pop_back();
    return expanded;
}

Node Expander::Expand(Node node, Form form) {
    Node base = Node::Map();
    if (const Node* extended = node.Find("extends")) {
        base = ExpandFile(*extended, node["with"], form);
    } else if (const Node* with = node.Find("with")) {
        with->Fail("'with' needs 'extends' beside it");
    }
    base.CopyOrigin(node);
    // Only now, as `extended` points into `node`.
    node.Remove("extends");
    node.Remove("with");
    Merge(base, node, form);
    return base;
}

void Expander::Merge(Node& base, const Node& variant, Form form) {
    for (const auto& [key, value] : variant.Members()) {
        const bool isComponent = form == Form::Object && std::isupper(static_cast<unsigned char>(key[0])) != 0;
        if ((form == Form::Object && key == "children") || (form == Form::Scene && key == "objects")) {
            MergeChildren(SlotOf(base, key), value);
        } else if (form == Form::Data && key == "assets") {
            // Each asset may have its own `extends`. In this form, capitalised keys and `children`
            // are plain values.
            for (const auto& [name, asset] : value.Members()) {
                MergeValues(SlotOf(SlotOf(base, key), name), Expand(asset, Form::Scene));
            }
        } else if (isComponent && value.IsText() && value.AsText() == "remove") {
            base.Remove(key);
        } else if (key == "with") {
            // `Expand` has removed its own `with`, so this one belongs to a child that is merged
            // into a present one without `extends`.
            value.Fail("'with' needs 'extends' beside it");
        } else if (!isComponent || !value.IsNull() || base.Find(key) == nullptr) {
            // A component written as a bare key is added if absent, but leaves an inherited one
            // and its fields alone. For other keys, null replaces the value.
            MergeValues(SlotOf(base, key), value);
        }
    }
}

void Expander::MergeChildren(Node& children, const Node& variants) {
    // Siblings of one name in one list are several objects, so only what was inherited is merged into.
    const bool hasInherited = !children.Items().empty();
    for (const Node& child : variants.Items()) {
        const std::string path = child["name"].IsScalar() ? child["name"].AsText() : "";
        if (hasInherited || path.find('/') != std::string::npos) {
            MergeChild(children, child, path);
        } else {
            children.Add(Expand(child, Form::Object)).Remove("index");
        }
    }
}

// Follows the path one name per call: "Panel/Row/Label" goes into `Panel`, then `Row`, and changes
// or adds `Label` there. The names before the last must exist, and so must the last if it is to be
// removed.
void Expander::MergeChild(Node& children, Node child, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    std::vector<Node>& items = children.Items();
    auto present = std::ranges::find_if(
        items, [&name](const Node& each) { return each["name"].IsScalar() && each["name"].AsText() == name; });
    const bool removes = child["remove"].IsScalar() && child["remove"].AsBool();
    if (present == items.end() && (slash != std::string_view::npos || removes)) {
        child.Fail(fmt::format("there is no child '{}'", name));
    }
    if (slash != std::string_view::npos) {
        MergeChild(SlotOf(*present, "children"), std::move(child), path.substr(slash + 1));
        return;
    }

    const Node index = child["index"];
    child.Remove("index");
    if (!name.empty()) {
        child.Set("name", name);
    }
    // Taken before the erase, which invalidates `present`. For a new child it is the end of the
    // list.
    std::ptrdiff_t place = present - items.begin();
    Node merged;
    if (present != items.end()) {
        merged = std::move(*present);
        items.erase(present);
    }
    if (removes) {
        return;
    }
    // With `extends` the child is built anew, and what stood under its name is dropped except for
    // its place.
    if (merged.IsNull() || child.Find("extends") != nullptr) {
        merged = Expand(std::move(child), Form::Object);
    } else {
        Merge(merged, child, Form::Object);
    }
    // `index` counts without the child itself: B with index 2 in [A, B, C] is erased first, which
    // gives [A, C, B]. Values out of range go to the nearest end.
    place = index.IsNull() ? place : std::clamp<std::ptrdiff_t>(index.AsInt(), 0, std::ssize(items));
    items.insert(items.begin() + place, std::move(merged));
}

void Expander::Substitute(Node& node, const Node& parameters, int depth) {
    if (node.IsList()) {
        for (Node& item : node.Items()) {
            Substitute(item, parameters, depth);
        }
    } else if (node.IsMap()) {
        for (auto& [key, value] : node.Members()) {
            Substitute(value, parameters, depth);
        }
    }
    if (!node.IsText() || node.AsText().find_first_of("$<") == std::string::npos) {
        return;
    }

    std::string text = node.AsText();
    // A reference must be the whole text: "$size" is replaced, "Size $size" is not.
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) != 0) {
        if (const Node* parameter = FindDotted(parameters, text.substr(1))) {
            // The parameter may be a map or a list. It is not substituted again, as defaults and
            // given values were resolved earlier.
            node = *parameter;
            return;
        }
        // Theme values may refer to others; the depth limit turns a circle among them into the
        // fault below.
        std::optional<Node> themed = depth < c_LongestChain ? ThemeValue(text.substr(1)) : std::nullopt;
        if (!themed) {
            node.Fail(fmt::format("'{}' is neither a parameter nor a value of the theme", text));
        }
        Substitute(*themed, {}, depth + 1);
        themed->CopyOrigin(node);
        node = std::move(*themed);
        return;
    }

    constexpr std::string_view c_Placeholder = "<edition>";
    // "$$gold" stands for the literal text "$gold".
    text.erase(0, text.starts_with("$$") ? 1 : 0);
    for (size_t at = text.find(c_Placeholder); at != std::string::npos; at = text.find(c_Placeholder)) {
        text.replace(at, c_Placeholder.size(), EditionName(m_Edition));
        m_DependsOnEdition = true;
    }
    Node replaced(std::move(text));
    replaced.CopyOrigin(node);
    node = std::move(replaced);
}

}  // namespace Engine
