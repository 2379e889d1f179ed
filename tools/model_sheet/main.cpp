// model_sheet: draws models with the game's own renderer into a PNG, so the art can be judged
// as the game shows it. Prints each model's size and anything it lacked. Exit code 0 when the
// picture was written, 1 when it could not be, 2 for a bad command line.
#include "model_sheet/options.h"
#include "model_sheet/sheet.h"

#include <cstdio>

int main(int argc, char** argv) {
  model_sheet::Options options;
  try {
    options = model_sheet::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const model_sheet::OptionError& error) {
    std::fprintf(stderr, "model_sheet: %s\n%s\n", error.what(), model_sheet::kUsage);
    return 2;
  }
  try {
    for (const auto& note : model_sheet::DrawSheet(options)) std::printf("%s\n", note.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "model_sheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
