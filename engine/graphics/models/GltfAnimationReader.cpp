/*
 * Turns the channels of a glTF animation into curves of an AnimationClip. The constructor walks
 * the scene once and records a slash-separated path for the nodes it reaches; Read then picks an
 * animation and passes its channels one by one to AddCurves, which checks the data before
 * converting it. Paths and shape names come from the same GltfFile functions that name the objects
 * and blend shapes of the built model, so curves find their targets as long as both sides keep
 * using them. The parsed model is held by reference and must outlive the reader.
 */
#include "engine/graphics/models/GltfAnimationReader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math/QuaternionMath.h"
#include "engine/graphics/models/GltfAccessor.h"
#include "engine/graphics/models/GltfFile.h"
#include "engine/graphics/models/GltfSpace.h"

namespace Engine {

namespace {

// A glTF weight of 1 is keyed as 100, so 0.25 becomes 25; GltfReader scales a renderer's starting
// weights by the same factor.
constexpr float c_FullShape = 100.0f;

ClipInterpolation InterpolationOf(const std::string& name) {
    if (name == "STEP") {
        return ClipInterpolation::Step;
    }
    return name == "CUBICSPLINE" ? ClipInterpolation::Smooth : ClipInterpolation::Linear;
}

/// The same turn, each angle within half a turn of the key before, so that the curve does not spin the long way.
Vector3 NearestAngles(Vector3 angles, const Vector3& before) {
    // std::remainder brings the difference into -180 to 180 degrees. With 170 before and -170 now,
    // the difference of -340 becomes 20 and the key is stored as 190.
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = before[axis] + std::remainder(angles[axis] - before[axis], 360.0f);
    }
    return angles;
}

}  // namespace

GltfAnimationReader::GltfAnimationReader(const tinygltf::Model& model) : m_Model(model) {
    for (const int node : GltfFile::RootNodes(model)) {
        AddPaths(node, "", 0);
    }
}

void GltfAnimationReader::AddPaths(int node, const std::string& parent, int depth) {
    // A node's path is stored before its children are visited, so this lookup stops a cycle as
    // well as a node with two parents.
    if (depth > GltfFile::c_DeepestNode || m_Paths.contains(node)) {
        throw ModelError(fmt::format("node {} is reached twice or lies too deep", node));
    }
    GltfElement(m_Model.nodes, node, "node");
    const std::string path =
        parent.empty() ? GltfFile::NodeName(m_Model, node) : parent + "/" + GltfFile::NodeName(m_Model, node);
    m_Paths[node] = path;
    for (const int child : m_Model.nodes[node].children) {
        AddPaths(child, path, depth + 1);
    }
}

Ref<AnimationClip> GltfAnimationReader::Read(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Model.animations, [name](const tinygltf::Animation& animation) {
        return name.empty() || animation.name == name;
    });
    if (found == m_Model.animations.end()) {
        return nullptr;
    }
    const int animation = static_cast<int>(found - m_Model.animations.begin());
    const Ref<AnimationClip> clip = DataAsset::CreateInstance<AnimationClip>();
    try {
        for (int channel = 0; channel < static_cast<int>(found->channels.size()); ++channel) {
            AddCurves(animation, channel, *clip);
        }
    } catch (...) {
        // The clip exists before the channels are checked, so a failure part-way has to destroy it
        // before the error goes on.
        DestroyImmediate(clip.Get());
        throw;
    }
    return clip;
}

void GltfAnimationReader::AddCurves(int animation, int channel, AnimationClip& clip) const {
    const tinygltf::Animation& source = m_Model.animations[animation];
    const tinygltf::AnimationChannel& target = source.channels[channel];
    const tinygltf::AnimationSampler& sampler = GltfElement(source.samplers, target.sampler, "sampler");
    if (!m_Paths.contains(target.target_node)) {
        throw ModelError(
            fmt::format("animation {} moves node {}, which is not in the scene", animation, target.target_node));
    }
    const std::vector<float> times = GltfAccessor(m_Model, sampler.input).Floats(1);
    const GltfAccessor output(m_Model, sampler.output);
    // A cubic spline stores an in-tangent, the value and an out-tangent for each key.
    const int stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const int offset = stride == 3 ? 1 : 0;
    const bool isWeights = target.target_path == "weights";
    const int width = isWeights ? 1 : (target.target_path == "rotation" ? 4 : 3);
    // A weights channel packs the values of its shapes into one list, so their number follows from
    // the length: 18 values for 3 cubic keys give 18 / (3 * 3) = 2 shapes. The division drops a
    // remainder, which the next test catches by multiplying back.
    const int shapes = isWeights && !times.empty() ? output.Count() / (stride * static_cast<int>(times.size())) : 1;
    if (times.empty() || output.Count() != static_cast<int>(times.size()) * stride * shapes) {
        throw ModelError(
            fmt::format("animation {} has {} times for {} values", animation, times.size(), output.Count()));
    }
    // Equal neighbours count as sorted. NaN needs its own test, since comparisons with it are
    // false and is_sorted can miss it.
    const bool rises =
        std::ranges::is_sorted(times) && std::ranges::none_of(times, [](float time) { return !std::isfinite(time); });
    if (!rises) {
        throw ModelError(fmt::format("the times of animation {} do not rise", animation));
    }
    const std::vector<float> values = output.Floats(width);
    const std::string& path = m_Paths.at(target.target_node);
    std::vector<ClipCurve> curves(shapes);
    for (int shape = 0; shape < shapes; ++shape) {
        ClipCurve& curve = curves[shape];
        curve.path = path;
        curve.interpolation = InterpolationOf(sampler.interpolation);
        if (isWeights) {
            curve.component = "SkinnedMeshRenderer";
            const int mesh = m_Model.nodes[target.target_node].mesh;
            curve.field = "blendShape." + GltfFile::ShapeName(m_Model, mesh, static_cast<size_t>(shape));
        } else {
            curve.field = target.target_path == "translation" ? "position" : target.target_path;
        }
        if (!isWeights && target.target_path != "translation" && target.target_path != "rotation" &&
            target.target_path != "scale") {
            throw ModelError(
                fmt::format("animation {} moves '{}', which is not supported", animation, target.target_path));
        }
    }
    for (size_t key = 0; key < times.size(); ++key) {
        for (int shape = 0; shape < shapes; ++shape) {
            // With 2 shapes and a cubic spline, key 1 and shape 1 give (1 * 3 + 1) * 2 + 1 = 9:
            // the key starts at element 6, where 6 and 7 are in-tangents and 8 and 9 the values.
            const size_t element = (key * stride + offset) * shapes + shape;
            const float* value = &values[element * width];
            Vector4 keyed(0.0f);
            if (isWeights) {
                keyed = Vector4(value[0] * c_FullShape);
            } else if (width == 4) {
                // The file stores x, y, z, w, while the constructor takes w first. Negating x and
                // y mirrors the turn along z, as ModelBuilder::Place does for a node's own
                // rotation.
                const Quaternion turn = glm::normalize(Quaternion(value[3], -value[0], -value[1], value[2]));
                // The first key is measured from zero, which puts its angles between -180 and 180;
                // later keys continue from the one stored last and may leave that range.
                const Vector3 before = key == 0 ? Vector3(0.0f) : Vector3(curves[shape].keys.back().value);
                keyed = Vector4(NearestAngles(QuaternionMath::EulerAngles(turn), before), 0.0f);
            } else if (target.target_path == "translation") {
                keyed = Vector4(GltfSpace::Mirrored(Vector3(value[0], value[1], value[2])), 0.0f);
            } else {
                keyed = Vector4(value[0], value[1], value[2], 0.0f);
            }
            curves[shape].keys.push_back({times[key], keyed});
        }
    }
    clip.curves.insert(clip.curves.end(), curves.begin(), curves.end());
}

}  // namespace Engine
