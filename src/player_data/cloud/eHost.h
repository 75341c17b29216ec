#pragma once

namespace plink {

// The cloud environment that the game talks to. It selects the bucket, the database root and the access code.
enum class eHost { DEVELOPMENT, LOCAL, SANDBOX, PRODUCTION };

} // namespace plink
