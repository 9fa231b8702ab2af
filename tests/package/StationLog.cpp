/*
 * Prints each log message to standard output as file|tag|message.
 */
#include <orvalis/Tessaly.h>

#include <iostream>

void Tessaly::put(const std::string& file, const std::string& tag, const std::string& message) {
    std::cout << file << '|' << tag << '|' << message << '\n';
}
