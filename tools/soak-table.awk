# Reads the census of the sample's restarts, lines such as "sample: after restart 20: 600 objects, 23 loads,
# 175 delegates, 6 threads, 25 descriptors, 70000 KiB resident, 0 KiB in memfds; ...", and prints every twentieth and
# the last as a table, then what each figure grew by a restart after the fifth. It fails when objects, threads,
# descriptors or memfd bytes ever go above the most that the first twenty restarts saw (sockets come and go), when
# loads or delegates grow by more than one a restart (the template that the binding library's resource module keeps
# at each opening of the settings, as it must), or resident memory by 128 KiB a restart or more. With editions=1, when
# each restart took a new edition of the main module, it fails only when one of them did not (its modules' files did
# not grow) or when threads or descriptors grew, and the line of growth is what an edition keeps.
BEGIN { split("objects loads delegates threads descriptors resident memfd", names, " ") }
/^sample: after restart [0-9]+:/ {
    at = $4 + 0
    split($5 " " $7 " " $9 " " $11 " " $13 " " $15 " " $18, figures, " ")
    for (n = 1; n <= 7; n++) {
        seen[at, names[n]] = figures[n] + 0
        if (at >= 1 && at <= 20 && figures[n] + 0 > early[n]) early[n] = figures[n] + 0
        if (at > 20 && figures[n] + 0 > late[n]) late[n] = figures[n] + 0
    }
    highest = at
    if (at % 20 == 0 || at == last) rows[++count] = at
}
END {
    if (count == 0) { print "no census: the restarts did not run" > "/dev/stderr"; exit 1 }
    print "| restart | objects | loads | delegates | threads | descriptors | resident KiB | memfd KiB |"
    print "|---|---|---|---|---|---|---|---|"
    for (r = 1; r <= count; r++) {
        line = "| " rows[r]
        for (n = 1; n <= 7; n++) line = line " | " seen[rows[r], names[n]]
        print line " |"
    }
    if (highest != last) { printf "the restarts stopped after %d of %d\n", highest, last > "/dev/stderr"; exit 1 }
    if (last <= 5) exit 0
    failed = 0
    line = "a restart after the fifth:"
    for (n = 1; n <= 7; n++) {
        growth = (seen[last, names[n]] - seen[5, names[n]]) / (last - 5)
        line = line sprintf(" %s %+.1f%s", names[n], growth, n >= 6 ? " KiB" : "")
        if (editions) failed = failed || ((n == 4 || n == 5) && late[n] > early[n])
        else if (n == 2 || n == 3) failed = failed || growth > 1
        else if (n == 6) failed = failed || growth >= 128
        else failed = failed || late[n] > early[n]
    }
    print line
    for (at = 1; editions && at <= last; at++) {
        if (seen[at, "memfd"] > seen[at - 1, "memfd"]) continue
        printf "restart %d took no new edition\n", at > "/dev/stderr"
        failed = 1
    }
    if (failed) print "something grew: see the table" > "/dev/stderr"
    exit failed
}
