/*
 * Writes nested tables and collections as indented text, one tab a level, by recursion from Dump
 * into AppendDump.
 */
#include "framework/log/LogText.h"

namespace ZADidaz {
namespace {

// A table may contain itself.
constexpr int c_DeepestDump = 32;

bool IsDumpable(const Value& value) {
    return value.Table() || value.IsCollection();
}

void AppendDumpLine(std::string& text, int depth, std::string_view line) {
    text.append(depth, '\t').append(line).push_back('\n');
}

void AppendDump(std::string& text, const Value& value, int depth) {
    // Past level 32 a table is written by its own ToString instead, which ends the recursion.
    if (!IsDumpable(value) || depth > c_DeepestDump) {
        AppendDumpLine(text, depth, value.ToString());
        return;
    }
    if (const HashtablePtr table = value.Table()) {
        AppendDumpLine(text, depth, "{");
        for (const DictionaryEntry& entry : *table) {
            if (IsDumpable(entry.Value)) {
                // The key takes its own line and the value opens beneath it at the same depth: a
                // list under "a" gives "a:", "[", the elements one tab deeper, "]".
                AppendDumpLine(text, depth + 1, entry.Key.ToString() + ":");
                AppendDump(text, entry.Value, depth + 1);
            } else {
                AppendDumpLine(text, depth + 1, entry.Key.ToString() + ": " + entry.Value.ToString());
            }
        }
        AppendDumpLine(text, depth, "}");
        return;
    }
    AppendDumpLine(text, depth, "[");
    for (const Value& element : value.Elements()) {
        AppendDump(text, element, depth + 1);
    }
    AppendDumpLine(text, depth, "]");
}

}  // namespace

std::string LogText::Dump(const Value& value) {
    // A plain value returns without the line break that closes a dump.
    if (!IsDumpable(value)) {
        return value.ToString();
    }
    std::string text;
    AppendDump(text, value, 0);
    return text;
}

}  // namespace ZADidaz
