.pragma library
// What the little games do with the lists they read: shuffle them and deal
// their entries into rounds.

// A copy of the list in a random order.
function shuffled(list) {
    var copy = list.slice()
    for (var i = copy.length - 1; i > 0; --i) {
        var j = Math.floor(Math.random() * (i + 1))
        var t = copy[i]; copy[i] = copy[j]; copy[j] = t
    }
    return copy
}

// The entries grouped by the value of one attribute, the groups in the order
// their values first appear; an entry whose `word` attribute is blank is left
// out, and a group keeps at most `most` entries when that is given.
function groupBy(entries, attribute, word, most) {
    var names = [], groups = []
    for (var i = 0; i < entries.length; ++i) {
        var e = entries[i]
        if (String(e[word] || "").trim() === "")
            continue
        var at = names.indexOf(e[attribute])
        if (at < 0) {
            names.push(e[attribute])
            groups.push([])
            at = groups.length - 1
        }
        if (most === undefined || groups[at].length < most)
            groups[at].push(e)
    }
    return groups
}
