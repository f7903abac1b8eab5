/*
 * Gathers the items of one output statement in a shared list and, when the statement ends, lays
 * them out as records that a sink writes to the selected console unit. Only one statement can be
 * open at a time. Each record goes out without its CR LF, which a flag in the unit marks as owed.
 */
#include "console/output_statement.hpp"

#include <vector>

#include "console/unit_registry.hpp"
#include "errors/error_numbers.hpp"
#include "errors/run_time_error.hpp"
#include "platform/platform.hpp"
#include "records/output_record.hpp"

namespace coulomb {

namespace {

// The items of the statement running; each text item holds a copy of its text.
std::vector<OutputItem> items;

constexpr std::string_view line_end = "\r\n";

class ConsoleRecordSink final : public RecordSink {
 public:
  explicit ConsoleRecordSink(ConsoleUnit& unit) : unit_(unit) {}

  void write_record(std::string_view record) override {
    if (unit_.pending_line_end) {
      platform::write(unit_.descriptor, line_end.data(), int(line_end.size()));
    }
    // The carriage-control blank is never written; an empty rest costs no write.
    record.remove_prefix(1);
    if (!record.empty()) {
      const platform::WriteResult result =
          platform::write(unit_.descriptor, record.data(), int(record.size()));
      if (result.cause == platform::WriteCause::DeviceFull) {
        raise_run_time_error(error_number::no_space_left_on_device);
      }
      if (result.cause == platform::WriteCause::AccessDenied) {
        raise_run_time_error(error_number::file_read_only_or_locked);
      }
    }
    // Set for an empty record too, which thereby becomes a blank line once the next record
    // arrives.
    unit_.pending_line_end = true;
  }

 private:
  ConsoleUnit& unit_;
};

}  // namespace

void begin_output_statement() { items.clear(); }

void output_text_item(std::string_view text) { items.push_back({false, 0, std::string(text)}); }

void output_real4_item(float value) { items.push_back({true, value, {}}); }

void end_output_statement() {
  ConsoleUnit& unit = select_output_unit();
  // Must precede the layout, during which the sink can raise a run-time error.
  set_current_statement(StatementKind::Write, unit.name);
  ConsoleRecordSink sink(unit);
  lay_out(items, sink);
  items.clear();
}

// Leaves the pending flag of the unit as it was.
void write_line_end() {
  platform::write(platform::standard_output, line_end.data(), int(line_end.size()));
}

}  // namespace coulomb
