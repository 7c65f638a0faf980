# Refuses a `catch (...)` that neither goes through Core::CurrentFailure, nor keeps the failure with
# std::current_exception, nor throws it on: each of those lets a Core::Cancelled keep unwinding. Takes source files.

FNR == 1 { open = 0 }

!open && /catch \(\.\.\.\)/ && !/^[ \t]*\/\// && FILENAME != "src/core/Error.cpp" {
    open = 1; start = FNR; body = ""; depth = 0; entered = 0
    line = $0
    sub(/.*catch \(\.\.\.\)/, "", line)
}
open {
    if (FNR != start) line = $0
    body = body line "\n"
    for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "{") { depth++; entered = 1 }
        else if (c == "}" && --depth == 0 && entered) break
    }
    if (entered && depth <= 0) {
        if (body !~ /CurrentFailure\(\)|current_exception\(\)|throw;/) {
            printf "%s:%d: a catch (...) that swallows a cancellation; go through Core::CurrentFailure()\n", FILENAME, start
            failed = 1
        }
        open = 0
    }
}

END { exit failed }
