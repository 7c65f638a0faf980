#pragma once

#include "core/Delegate.h"

namespace boost::asio {
class io_context;
}

/// The thread of the WebSocket and TCP clients, which starts on first use and is joined when the host shuts down.
/// A connection is kept alive by its pending operations alone, so that none outlives the thread.
namespace Host::Detail::SocketThread {

/// Steps run in the order posted. Once the host has shut down they are dropped. For any thread.
void Post(Core::Delegate<void(boost::asio::io_context& context)> step);

}  // namespace Host::Detail::SocketThread
