/*
 * Builds the startup entry's command by wrapping the program's path in double quotes.
 */
#include "core/startup_entry.h"

namespace core {

std::string startupCommand(std::string_view programPath) {
  return "\"" + std::string(programPath) + "\"";
}

}  // namespace core
