#pragma once

namespace Engine {

/// Drops again the lists of the meshes that were read from their source, unchanged since, and that nothing but the
/// templates that hold them uses any more: a template keeps a model loaded, and without this every mesh that a body
/// ever showed would keep its vertices for the life of the app. The unload of the unused runs it. Main thread only.
void DeferUnusedMeshes();

}  // namespace Engine
