#include "scores/scores_form.h"

#include <charconv>
#include <string>
#include <vector>

#include "scores/score_file.h"
#include "scores/score_order.h"

namespace orbilan {

namespace {

constexpr const char* line_break = "\n\r";
constexpr std::size_t line_break_length = 2;

// A control byte in the file (a line break, say) would shift the Name
// column's rows against the other two, so each shows as "?".
bool is_control(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

std::size_t shown_name_length(const std::string& name) {
  std::size_t length = 0;
  for (const char byte : name) length += is_control(byte) ? 1 : utf8_length(byte);
  return length;
}

void append_shown_name(std::string& column, const std::string& name) {
  for (const char byte : name) append_as_utf8(column, is_control(byte) ? '?' : byte);
}

// Plain decimal digits, a minus sign for a negative value.
struct Decimal {
  char digits[8];
  std::size_t length;
  explicit Decimal(int value) {
    length =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  }
};

}  // namespace

Scores::Scores(WindowOpener& opener) : opener_(opener) {}

void Scores::Form_Load() {
  for (Label& column : columns) column.Caption += "\n\r\n\r";

  std::vector<ScoreRecord> score_table;
  const auto count = static_cast<std::size_t>(read_scores(score_table).count);
  sort_scores(score_table, count);
  const std::vector<std::size_t> entries = listed_entries(score_table, count);
  listed = entries.size();

  // Each column grows once, to its final length, and then takes its lines.
  std::array<std::size_t, 3> length{};
  for (std::size_t k = 0; k < columns.size(); ++k) length[k] = columns[k].Caption.size();
  for (const std::size_t k : entries) {
    const ScoreRecord& entry = score_table[k];
    length[0] += shown_name_length(entry.name) + line_break_length;
    length[1] += Decimal(entry.score).length + line_break_length;
    length[2] +=
        Decimal(entry.minutes).length + 1 + Decimal(entry.seconds).length + line_break_length;
  }
  for (std::size_t k = 0; k < columns.size(); ++k) columns[k].Caption.reserve(length[k]);

  std::string& names = columns[0].Caption;
  std::string& points = columns[1].Caption;
  std::string& times = columns[2].Caption;
  for (const std::size_t k : entries) {
    const ScoreRecord& entry = score_table[k];
    append_shown_name(names, entry.name);
    names += line_break;
    const Decimal score(entry.score);
    points.append(score.digits, score.length);
    points += line_break;
    const Decimal minutes(entry.minutes);
    const Decimal seconds(entry.seconds);
    times.append(minutes.digits, minutes.length);
    times += ':';
    times.append(seconds.digits, seconds.length);
    times += line_break;
  }
}

void Scores::Command1_Click() { opener_.close(Form::Scores); }

}  // namespace orbilan
