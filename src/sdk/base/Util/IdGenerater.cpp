#include "sdk/base/Util/IdGenerater.h"

namespace Velko::Base::IdGenerater {

int64_t GenerateInstanceId() {
    static int64_t next = 0;
    return next++;
}

}  // namespace Velko::Base::IdGenerater
