/*
 * Turns the script's text into steps, one a line, and checks each against a table of word counts
 * and then the rules of its verb. The first line that fails throws ScriptError with its number, so
 * a caller gets either the whole script or none of it.
 */
#include "playtest/script.h"

#include <map>
#include <sstream>

namespace playtest {

namespace {

struct Arity {
  size_t min;
  size_t max;
};

// Every verb with the number of words it takes.
const std::map<std::string, Arity>& Verbs() {
  // Both bounds are inclusive. A verb not listed is refused as unknown, so a new step needs an
  // entry here. The high limit of set leaves room for a value of several words.
  static const std::map<std::string, Arity> verbs = {
      {"set", {2, 1000}}, {"wait", {1, 1}},   {"until", {1, 2}}, {"tap", {1, 1}},
      {"down", {2, 2}},   {"move", {2, 2}},   {"up", {0, 0}},    {"play", {1, 1}},
      {"ads", {1, 1}},    {"monkey", {1, 1}}, {"shot", {1, 1}},  {"bench", {1, 1}},
      {"state", {0, 0}},  {"census", {0, 0}}, {"draw", {0, 0}},  {"home", {0, 1}},
      {"where", {1, 1}},
  };
  return verbs;
}

bool IsNumber(const std::string& word) {
  try {
    size_t used = 0;
    std::stod(word, &used);
    // stod stops at the first character it cannot use: for "5s" it reads one of two, so the word
    // is refused.
    return used == word.size();
  } catch (const std::exception&) {
    return false;
  }
}

void Check(const Step& step) {
  const auto found = Verbs().find(step.verb);
  const std::string where = "line " + std::to_string(step.line) + ": ";
  if (found == Verbs().end()) throw ScriptError(where + "unknown step '" + step.verb + "'");
  const Arity arity = found->second;
  if (step.args.size() < arity.min || step.args.size() > arity.max) {
    throw ScriptError(where + "'" + step.verb + "' takes " + std::to_string(arity.min) +
                      (arity.max != arity.min ? " or more" : "") + " words");
  }
  const auto number_at = [&](size_t index) {
    // A missing word passes, as the second of until and the one of home are optional.
    if (index < step.args.size() && !IsNumber(step.args[index])) {
      throw ScriptError(where + "'" + step.args[index] + "' is not a number");
    }
  };
  if (step.verb == "wait" || step.verb == "monkey" || step.verb == "bench") number_at(0);
  if (step.verb == "until") number_at(1);
  if (step.verb == "home") number_at(0);
  if (step.verb == "down" || step.verb == "move") {
    number_at(0);
    number_at(1);
  }
  if (step.verb == "play" && step.args[0] != "win" && step.args[0] != "lose") {
    throw ScriptError(where + "play takes win or lose");
  }
  if (step.verb == "ads" && step.args[0] != "on" && step.args[0] != "off") {
    throw ScriptError(where + "ads takes on or off");
  }
}

}  // namespace

std::vector<Step> ParseScript(const std::string& text) {
  std::vector<Step> steps;
  std::istringstream lines(text);
  std::string line;
  bool past_settings = false;
  for (int number = 1; std::getline(lines, line); ++number) {
    const size_t hash = line.find('#');
    // Cuts a comment anywhere in the line, so a set value cannot contain #.
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    Step step;
    step.line = number;
    if (!(words >> step.verb)) continue;
    for (std::string word; words >> word;) step.args.push_back(word);
    const size_t verb_end = line.find(step.verb) + step.verb.size();
    const size_t rest_start = line.find_first_not_of(" \t", verb_end);
    if (rest_start != std::string::npos) {
      // Keeps the spacing that args loses: "set title Big  red" gives the rest "title Big  red".
      step.rest = line.substr(rest_start);
      // Drops the \r of Windows line ends too; a rest of nothing else becomes empty, as npos + 1
      // is 0.
      step.rest.erase(step.rest.find_last_not_of(" \t\r") + 1);
    }
    Check(step);
    if (step.verb == "set" && past_settings) {
      throw ScriptError("line " + std::to_string(number) + ": set must come before other steps");
    }
    if (step.verb != "set") past_settings = true;
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace playtest
