# Refuses an include that points up the layers, and a wrapped library in a header. Takes the files of src/.

BEGIN {
    reaches["core"] = ""
    reaches["host"] = "core"
    reaches["Log"] = "host core"
    reaches["simulation"] = "core"
    reaches["FrameworkLockStep"] = "simulation Log core"
    reaches["sdk/base"] = "sdk/tool host core"
    reaches["sdk/tool"] = "sdk/base host core"
    foundation = "sdk/base sdk/tool host core"
    reaches["sdk/im"] = reaches["sdk/mail"] = reaches["sdk/cloud_config"] = foundation
    reaches["sdk/adapters"] = reaches["sdk/ui"] = foundation
    reaches["Framework"] = "sdk/im sdk/mail sdk/cloud_config sdk/adapters sdk/ui Log " foundation
    reaches["app"] = "Framework " reaches["Framework"]
    reaches["player"] = "app " reaches["app"]
}

function layer_of(path, steps) {
    split(path, steps, "/")
    return steps[1] == "sdk" ? "sdk/" steps[2] : steps[1]
}

function refuse(why) {
    printf "%s:%d: %s\n", FILENAME, FNR, why
    failed = 1
}

FNR == 1 {
    layer = layer_of(substr(FILENAME, length("src/") + 1))
    if (!(layer in reaches)) refuse("belongs to no layer")
}

/^#include "/ {
    split($0, quoted, "\"")
    included = layer_of(quoted[2])
    if (included != layer && !index(" " reaches[layer] " ", " " included " "))
        refuse(layer " may not include " quoted[2])
}

FILENAME ~ /\.h$/ && /^#include <(SDL|boost|curl|imgui|nlohmann|ogg|openssl|sqlcipher|theora)/ {
    refuse("this library stays inside the .cpp files of the service that wraps it")
}

END { exit failed }
