// One benchmark's work, run for callgrind: a conversion or the printer, ours or a
// library's, over one set, a fixed number of rounds. The callers count the instructions
// spent inside `measured` and divide them by the items converted.
//
//   instruction_counts FUNCTION SET ROUNDS [SIZE]
//
// FUNCTION: a real conversion (ours, fast_float, from_chars, strtof), convert_int,
// from_chars_int, format_real, to_chars. SET: a real set (typed, people, digits9, long,
// tiny, huge, e300) of SIZE texts (default 1000) for the real conversions, "int" for the
// integer ones, random or results for the printers.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeric/integer_conversion.hpp"
#include "numeric/real_format.hpp"
#include "real_converters.hpp"
#include "sets.hpp"

namespace coulomb::bench {
namespace {

// Each item's result is folded into one word, so that nothing is left out.
[[gnu::noinline]] std::uint64_t measured(const std::string& function, const Texts& texts,
                                         const Values& values, int rounds) {
  const RealConverter* real = real_converter(function);
  std::uint64_t sum = 0;
  for (int round = 0; round < rounds; ++round) {
    if (real != nullptr) {
      sum += real->pass(texts);
    } else if (function == "convert_int") {
      for (const std::string& text : texts) sum += std::uint32_t(convert_integer(text).value);
    } else if (function == "from_chars_int") {
      for (const std::string& text : texts) {
        std::int32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        sum += std::uint32_t(value);
      }
    } else if (function == "format_real") {
      for (const float value : values) sum += std::uint32_t(format_real(value).length);
    } else if (function == "to_chars") {
      for (const float value : values) {
        char text[32];
        sum += std::uint64_t(
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6).ptr -
            text);
      }
    }
  }
  return sum;
}

int run(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: instruction_counts FUNCTION SET ROUNDS [SIZE]\n");
    return 2;
  }
  const std::string function = argv[1], set = argv[2];
  const std::size_t size = argc == 5 ? std::size_t(std::atol(argv[4])) : small_set_size;
  Texts texts;
  Values values;
  if (const RealConverter* real = real_converter(function)) {
    texts = real->texts_of(real_set(set, size));
  }
  if (set == "int") texts = integer_texts();
  if (set == "random") values = random_values();
  if (set == "results") values = result_values();
  const int rounds = std::atoi(argv[3]);
  const std::uint64_t sum = measured(function, texts, values, rounds);
  // The items run through, for the division, and the folded results.
  std::printf("%zu %llu\n", (texts.size() + values.size()) * std::size_t(rounds),
              static_cast<unsigned long long>(sum));
  return 0;
}

}  // namespace
}  // namespace coulomb::bench

int main(int argc, char** argv) { return coulomb::bench::run(argc, argv); }
