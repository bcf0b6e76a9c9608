/*
 * Makes a uniquely named folder and deletes its whole tree on destruction.
 */
#include "engine/system/temporary_folder.h"

#include <cstdlib>

#include "engine/system/error.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "towerhaul-XXXXXX";
    // The call overwrites the six X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw Error("Cannot make the temporary folder " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps the removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
