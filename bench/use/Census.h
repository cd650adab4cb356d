#pragma once

#include <string>

namespace UseBench {

/// The pages that the walker's process has written itself (`Anonymous` of /proc/self/smaps_rollup: its heap, stacks
/// and its copies of the libraries' relocated data; and what of them went to swap), in MB. Other programs that map
/// the same files, other walks among them, do not move it, as the pages of files are left out: those that only this
/// process maps count as private until another process maps them too, and a program's file that was just built stays
/// dirty in the page cache for minutes, which would count its code as written.
double PrivateMegabytes();

/// The whole process's proportional set size, in MB: its own pages and a share of those that it shares.
double ProportionalMegabytes();

/// Counts of the living objects by type, of textures by name and size and of materials and meshes by name, on the
/// standard error, each line beginning with "census WHEN" (the walk, the kind of sample and its action, say "2025
/// settled 1000"); then the mapped files of 512 KB or more, each arena of the heap (what it holds from the system and
/// what of that is free), the threads, the looks of the save, each 2025 item whose meshes and textures are loaded and
/// whether a body wears it, the heap's own figures, the kinds of pages and the pixels of the living textures. What to
/// read when the memory grows. Main thread.
void PrintCensus(const std::string& when);

}  // namespace UseBench
