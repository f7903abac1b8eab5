// The environment table, the same on every platform.
#include <cstddef>

#include "platform/environment_entries.hpp"
#include "platform/platform.hpp"

namespace platform {

namespace {

struct Table {
  const char** entries;
  std::size_t count;
};

}  // namespace

const char* const* environment() {
  // The program never changes its environment, so the table is taken when first needed:
  // counted, then filled, in one allocation.
  static const char* const* table = [] {
    std::size_t count = 0;
    for_each_environment_entry(
        [](const char* /*entry*/, void* n) { ++*static_cast<std::size_t*>(n); }, &count);
    // The program's operator new (report/heap_limit.cpp) ends the run with the 6700 report
    // when the system refuses this block: the one road out of platform into a layer above.
    const char** entries = new const char*[count + 1];
    Table kept{entries, 0};
    for_each_environment_entry(
        [](const char* entry, void* t) {
          Table& kept = *static_cast<Table*>(t);
          if (entry[0] != '=') kept.entries[kept.count++] = entry;
        },
        &kept);
    kept.entries[kept.count] = nullptr;
    return kept.entries;
  }();
  return table;
}

}  // namespace platform
