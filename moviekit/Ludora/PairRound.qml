import QtQuick
import LudoraNative 1.0
import "Lists.js" as Lists

// What every pair game keeps: which pairs of the list this round plays, which
// of them are found, and the verdict on two halves put together (a ding and a
// pair more, or the wrong sound and a miss). The board that shows the halves
// is the game's own; judge() tells it what happened.
QtObject {
    id: round
    // The pairs of the whole list, as the last deal() was given them; a round
    // plays `size` of them, at random.
    property var pairs: []
    property int size: 6
    property var chosen: []
    property var matched: []
    property int misses: 0
    readonly property int perRound: Math.min(size, pairs.length)
    readonly property bool done: perRound > 0 && matched.length === perRound

    signal paired(int pair)
    signal missed(int first, int second)
    signal finished()

    function shuffled(list) { return Lists.shuffled(list) }
    // Picks this round's pairs of the list (their indices) and forgets the last
    // round. The list is handed over here rather than bound, so that a new
    // list and its first round never disagree.
    function deal(list) {
        pairs = list || []
        var all = []
        for (var i = 0; i < pairs.length; ++i)
            all.push(i)
        // Not perRound: that binding may not have caught up with a new list yet.
        chosen = shuffled(all).slice(0, Math.min(size, pairs.length))
        matched = []
        misses = 0
        return chosen
    }
    function isMatched(pair) { return matched.indexOf(pair) >= 0 }
    // Two halves put together: true when they are one pair.
    function judge(first, second) {
        if (first === second && !isMatched(first)) {
            matched = matched.concat([first])
            Native.playSpeech("bguse", "ding")
            paired(first)
            if (done)
                finished()
            return true
        }
        ++misses
        Native.playSpeech("bguse", "wrong")
        missed(first, second)
        return false
    }
}
