// Four bytes as the bit pattern of a finite single: the printed form is the reference's,
// the real field is 15 columns with the form at its end, and the text reads back as the
// value rounded to 7 significant digits. That value is D7 × 10^(E − 7) exactly (the fixed
// form shows zeros past the 7th digit), so reading it from the reference's digits must give
// the same bits, and the C library's correctly rounded single lies within one unit in the
// last place (the conversion rounds twice, through double precision). The printer's
// estimated 17 digits, where it gives them, are its exact ones.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/real_conversion.hpp"
#include "numeric/real_digits.hpp"
#include "numeric/real_format.hpp"
#include "real_text_check.hpp"
#include "records/output_record.hpp"
#include "support/real_format_oracle.hpp"

namespace {

void fail() { std::abort(); }

class FirstRecord final : public coulomb::RecordSink {
 public:
  void write_record(std::string_view record) override {
    if (records_++ == 0) record_ = record;
  }
  std::string record_;
  int records_ = 0;
};

// The value rounded to 7 significant digits as "[-]D7eK", from the reference's digits.
std::string seven_digit_decimal(std::uint32_t bits) {
  const std::uint32_t magnitude = bits & 0x7FFFFFFF;
  if (magnitude == 0) return "0";
  namespace oracle = coulomb::oracle;
  const oracle::ExactDigits exact = oracle::exact_digits(magnitude, 18);
  int exponent = exact.exponent;
  const std::string d17 = oracle::round_to(exact.digits, 17, exponent);
  const std::string d7 = oracle::round_to(d17, 7, exponent);
  return (magnitude == bits ? "" : "-") + d7 + "e" + std::to_string(exponent - 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t bits;
  std::memcpy(&bits, data, 4);
  const float value = std::bit_cast<float>(bits);
  if (!std::isfinite(value)) return 0;

  const std::uint32_t magnitude = bits & 0x7FFFFFFF;
  if (magnitude != 0) {
    const std::optional<coulomb::SeventeenDigits> estimate =
        coulomb::estimated_seventeen_digits(magnitude);
    if (estimate && *estimate != coulomb::exact_seventeen_digits(magnitude)) fail();
  }

  const coulomb::RealText form = coulomb::format_real(value);
  const std::string_view text(form.chars, std::size_t(form.length));
  if (form.length < 8 || form.length > 15) fail();
  if (text != coulomb::oracle::printed_form(bits)) fail();

  FirstRecord sink;
  coulomb::RecordLayout layout(sink);
  layout.put_real(value);
  layout.finish();
  // The carriage-control blank, then the field.
  const std::string& record = sink.record_;
  if (sink.records_ != 1 || record.size() != 1 + coulomb::real_field_width) fail();
  const std::string_view field = std::string_view(record).substr(1);
  if (field.substr(field.size() - text.size()) != text) fail();
  if (field.find_first_not_of(' ') != field.size() - text.size()) fail();

  const coulomb::RealResult back = coulomb::convert_real(text);
  const std::string decimal = seven_digit_decimal(bits);
  const coulomb::RealResult expected = coulomb::convert_real(decimal);
  if (back.error != 0 || expected.error != 0) fail();
  if (std::bit_cast<std::uint32_t>(back.value) != std::bit_cast<std::uint32_t>(expected.value))
    fail();
  const float nearest = std::strtof(decimal.c_str(), nullptr);
  if (std::strtof(std::string(text).c_str(), nullptr) != nearest) fail();
  if (coulomb::fuzz::ulp_distance(back.value, nearest) > 1) fail();
  return 0;
}
