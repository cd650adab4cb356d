// What a model costs: reading the gallery's glTF file into a template and releasing it again, and working out the pose
// of its skinned mesh (two bones and two blend shapes) on the processor for each frame that moves it.

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Instantiate.h"

namespace {

constexpr int c_Loads = 50;
constexpr int c_Poses = 2000;

// The thread's own clock, so that other programs do not count.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

Engine::Ref<Engine::GameObject> Load() {
    return Engine::Assets::LoadOrThrow("Models/Buddy", Engine::TypeOf<Engine::GameObject>()).As<Engine::GameObject>();
}

double MeasureLoads() {
    std::vector<double> times;
    for (int load = 0; load < c_Loads; ++load) {
        const double start = ThreadMilliseconds();
        Engine::DestroyImmediate(Load().Get());
        Engine::FrameLoop::Step();
        Engine::Assets::UnloadUnused();
        times.push_back(ThreadMilliseconds() - start);
    }
    return Median(times);
}

double MeasurePoses(int& vertices) {
    const Engine::Ref<Engine::GameObject> buddy = Engine::Instantiate(Load());
    const auto renderer = buddy->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    const Engine::Ref<Engine::Transform> head = buddy->GetTransform()->Find("Buddy/Hips/Head");
    const Engine::Ref<Engine::Mesh> snapshot = Engine::Mesh::Create();
    vertices = renderer->SharedMesh()->VertexCount();
    std::vector<double> times;
    for (int pose = 0; pose < c_Poses; ++pose) {
        const float phase = static_cast<float>(pose % 100) / 100.0f;
        const double start = ThreadMilliseconds();
        head->SetLocalEulerAngles({0, 0, 20 * phase});
        renderer->SetBlendShapeWeight(0, 100 * phase);
        renderer->BakeMesh(*snapshot);
        times.push_back(ThreadMilliseconds() - start);
    }
    return Median(times);
}

}  // namespace

int main() {
    const double load = MeasureLoads();
    int vertices = 0;
    const double pose = MeasurePoses(vertices);
    fmt::print("model_load_and_release_ms {:.3f}\n", load);
    fmt::print("model_vertices {}\n", vertices);
    fmt::print("skinned_pose_ms {:.4f}\n", pose);
    return 0;
}
