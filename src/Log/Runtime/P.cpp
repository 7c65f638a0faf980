#include "Log/Runtime/P.h"

#include "host/system/Application.h"
#include "host/system/Diagnostics.h"

void P::OpenProfiler(std::string_view /*name*/) { Host::Profiler::SetEnabled(true); }

void P::CloseProfiler() { Host::Profiler::SetEnabled(false); }

void P::OpenBinaryLog() { Host::Profiler::SetBinaryLog(Host::Application::PersistentDataPath() += "/profilerLog.raw"); }

void P::CloseBinaryLog() { Host::Profiler::SetBinaryLog(std::nullopt); }
