/*
 * Turns the words of the command line into Options in one pass from left to right, checking
 * numbers and dates as they are read. A refusal is a std::invalid_argument whose text says what
 * was wrong or which form is expected. An option given twice keeps its last value, while a second
 * script is refused.
 */
#include "playtest/options.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

namespace playtest {

const char* const kUsage =
    "usage: playtest [--seed N] [--data DIR] [--date YYYY-MM-DD] [--size WxH] [--fps N] "
    "[--phone] SCRIPT";

namespace {

// The whole text must be a number that fits the type, so "60fps" and the empty text fail. A
// negative number fails for an int by being under the least, and for an unsigned type because
// from_chars takes no minus sign there.
template <class Number>
Number ParseNumber(const std::string& text, const std::string& option, Number least = 1) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least) {
    throw std::invalid_argument(option + " takes a whole number of at least " +
                                std::to_string(least) + ", not '" + text + "'");
  }
  return value;
}

void ParseSize(const std::string& text, Options& options) {
  const size_t x = text.find('x');
  if (x == std::string::npos) throw std::invalid_argument("--size takes WxH, e.g. 540x960");
  options.width = ParseNumber<int>(text.substr(0, x), "--size");
  options.height = ParseNumber<int>(text.substr(x + 1), "--size");
}

}  // namespace

double LocalNoon(const std::string& date) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  const bool shaped = date.size() == 10 && date[4] == '-' && date[7] == '-' &&
                      std::from_chars(date.data(), date.data() + 4, year).ec == std::errc() &&
                      std::from_chars(date.data() + 5, date.data() + 7, month).ec == std::errc() &&
                      std::from_chars(date.data() + 8, date.data() + 10, day).ec == std::errc();
  const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(month),
                                        std::chrono::day(day)};
  // ok() refuses days the calendar lacks, such as 2026-02-30.
  if (!shaped || !ymd.ok()) throw std::invalid_argument("--date takes YYYY-MM-DD, not " + date);
  constexpr double kNoon = 12 * 3600;
  const auto days = std::chrono::sys_days(ymd).time_since_epoch().count();
  // No time zone enters: 1970-01-02 gives 1 * 86400 + 43200 = 129600.
  return static_cast<double>(days) * 86400 + kNoon;
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  bool have_script = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
      // Moves i onto the value, so the loop does not read it as an argument of its own.
      return args[++i];
    };
    if (arg == "--seed") {
      options.seed = ParseNumber<uint64_t>(value(), arg, 0);
    } else if (arg == "--data") {
      options.data = value();
    } else if (arg == "--date") {
      options.date = value();
      // Called only to throw on a bad date now; the text is what is kept.
      LocalNoon(options.date);
    } else if (arg == "--size") {
      ParseSize(value(), options);
    } else if (arg == "--fps") {
      options.fps = ParseNumber<int>(value(), arg);
    } else if (arg == "--phone") {
      options.phone = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      throw std::invalid_argument("unknown option " + arg);
    } else if (!have_script) {
      // A lone "-" comes here too, although it starts with a dash.
      options.script = arg;
      have_script = true;
    } else {
      throw std::invalid_argument("one script only");
    }
  }
  if (!have_script) throw std::invalid_argument("no script given");
  return options;
}

}  // namespace playtest
