#include "records/output_record.hpp"

#include "numeric/real_format.hpp"

namespace coulomb {

void RecordLayout::put(std::string_view chars) {
  for (; pending_blanks_ > 0; --pending_blanks_) record_[length_++] = ' ';
  chars.copy(record_ + length_, chars.size());
  length_ += int(chars.size());
}

void RecordLayout::end_record() {
  sink_.write_record(std::string_view(record_, static_cast<std::size_t>(length_)));
  length_ = 0;
  pending_blanks_ = 1;
  columns_left_ = record_size - 1;
}

void RecordLayout::put_text(std::string_view text) {
  for (;;) {
    if (int(text.size()) < columns_left_) {
      put(text);
      columns_left_ -= int(text.size());
      break;
    }
    // The text fills the record to its last column: the record ends, even when nothing of
    // the text is left for the next one.
    // columns_left_ is 1 or more here: a text that reaches it is not shorter.
    const auto columns = static_cast<std::size_t>(columns_left_);
    put(text.substr(0, columns));
    text.remove_prefix(columns);
    end_record();
    if (text.empty()) break;
  }
  after_real_ = false;
}

void RecordLayout::put_real(float value) {
  const RealText s = format_real(value);
  const int field = real_field_width + (after_real_ ? 1 : 0);
  after_real_ = true;
  if (field >= columns_left_) {
    // The field moves to a record of its own; its leading blanks come after that record's
    // carriage-control blank, so the field keeps its width and the blank stays unprinted.
    end_record();
  }
  pending_blanks_ += field - s.length;
  put(std::string_view(s.chars, static_cast<std::size_t>(s.length)));
  columns_left_ -= field;
}

void RecordLayout::finish() {
  put({});
  end_record();
}

void lay_out(std::span<const OutputItem> items, RecordSink& sink) {
  RecordLayout layout(sink);
  for (const OutputItem& item : items) {
    if (item.is_real) {
      layout.put_real(item.value);
    } else {
      layout.put_text(item.text);
    }
  }
  layout.finish();
}

}  // namespace coulomb
