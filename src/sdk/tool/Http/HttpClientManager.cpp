#include "sdk/tool/Http/HttpClientManager.h"

#include "host/net/Http.h"

namespace Velko::Http::HttpClientManager {

void StaticInit() {
    Host::Http::SetConnectionOptions({.reuse = true, .maxIdle = std::chrono::seconds(600), .http2 = true});
}

}  // namespace Velko::Http::HttpClientManager
