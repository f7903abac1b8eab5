// Output statements: the items collected, laid out into records and written to standard
// output, with every CR LF the program writes.
#include "console/output_statement.hpp"

#include <vector>

#include "console/unit_registry.hpp"
#include "errors/error_numbers.hpp"
#include "platform/platform.hpp"
#include "records/output_record.hpp"
#include "report/run_time_error.hpp"

namespace coulomb {

namespace {

// The items of the statement running; each text item holds a copy of its text.
std::vector<OutputItem> items;

// Every CR LF of standard output goes through here; the result is not looked at.
void write_line_end() {
  constexpr std::string_view line_end = "\r\n";
  platform::write(platform::standard_output, line_end.data(), int(line_end.size()));
}

class ConsoleRecordSink final : public RecordSink {
 public:
  explicit ConsoleRecordSink(ConsoleUnit& unit) : unit_(unit) {}

  void write_record(std::string_view record) override {
    // Output goes to standard output, so the unit's descriptor is standard output here.
    if (unit_.line_end.record_waits()) write_line_end();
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
    unit_.line_end.record_written();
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

bool end_waiting_record(ConsoleUnit& unit) {
  if (!unit.line_end.record_waits()) return false;
  write_line_end();
  unit.line_end.ended_early();
  return true;
}

void write_owed_line_end() {
  if (console_output_unit().line_end.run_owes()) write_line_end();
}

}  // namespace coulomb
