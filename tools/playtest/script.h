// A playtest script: steps, one a line, '#' starts a comment. Parsing checks every step's words
// before anything runs, so a bad script fails at once with exit code 2.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

struct Step {
  std::string verb;               // "wait", "tap", ...
  std::vector<std::string> args;  // the words after it
  std::string rest;               // the rest of the line after the verb, as written
  int line = 0;
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a whole script; throws ScriptError naming the line.
std::vector<Step> ParseScript(const std::string& text);

}  // namespace playtest
