/*
 * Locates fixture files under the build's testdata directory and reads a whole file as a byte
 * string, which is empty if the file cannot be read.
 */
#include "AudioFixtures.h"

#include <fstream>
#include <sstream>

namespace testsupport {

std::string FixturePath(const std::string& name) {
    return std::string(QUORVANEL_BINARY_DIR) + "/testdata/" + name;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace testsupport
