// Laying the items of one output statement out into records. A record holds at most 80
// characters: the carriage-control blank, which is never printed, and 79 columns.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace coulomb {

class RecordSink {
 public:
  // `record` starts with the carriage-control blank.
  virtual void write_record(std::string_view record) = 0;

 protected:
  ~RecordSink() = default;
};

class RecordLayout {
 public:
  static constexpr int record_size = 80;

  explicit RecordLayout(RecordSink& sink) : sink_(sink) {}

  // Text goes in as it is, with no blank before or after it; what does not fit in the
  // record is carried to new records.
  void put_text(std::string_view text);
  // A real takes a 15-column field, one more after another real.
  void put_real(float value);
  // Writes the last record, the carriage-control blank alone if nothing was put into it.
  void finish();

 private:
  void put(std::string_view chars);
  void end_record();

  RecordSink& sink_;
  char record_[record_size] = {};
  int length_ = 0;
  int pending_blanks_ = 1;  // the first is the carriage-control blank
  int columns_left_ = record_size - 1;
  bool after_real_ = false;
};

// One item of an output statement, a copy of what was passed.
struct OutputItem {
  bool is_real;
  float value;
  std::string text;
};

// Lays the items out in their order and writes the last record.
void lay_out(std::span<const OutputItem> items, RecordSink& sink);

}  // namespace coulomb
