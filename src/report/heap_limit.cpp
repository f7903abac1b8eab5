// Every memory request of the program comes here: one that the system refuses ends the run
// with the 6700 report and status 1. The library's own operator new would throw instead,
// and an exception has nowhere to go in a program built without them: it would abort.
// new[] and both forms of delete are replaced too, so that every block goes through
// malloc and free alike.
#include <cstdlib>
#include <new>

#include "errors/error_numbers.hpp"
#include "report/run_time_error.hpp"

namespace {

void* allocate(std::size_t size) {
  // malloc(0) may give null without having failed.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    coulomb::raise_run_time_error(coulomb::error_number::heap_space_limit_exceeded,
                                  coulomb::StatementKind::General);
  }
  return block;
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }
