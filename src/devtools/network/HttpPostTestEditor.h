#pragma once

#include <string>
#include <vector>

namespace plink {

// One field of a form.
struct DataHash {
    std::string Name;
    std::string Value;
};

// The settings of a form-post test, for a tool outside the app.
struct HttpPostTestEditor {
    std::string ServerAddress;
    std::string ScriptName;
    bool UseEncryption = false;
    bool UseRawJsonString = false;
    std::string id;
    std::string udid;
    std::string req;
    std::vector<plink::DataHash> DataHash;
};

} // namespace plink
