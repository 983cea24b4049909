' quest4-messages.asl: Quest 4's messages and marks: alreadytaken, badthing naming the object,
' defaultlook for examine, visited after the description, seen, and #quest.doorways#.
define game <Messages>
    asl-version <410>
    start <hall>
    error <badthing; There is no #quest.error.object# here.>
    error <defaultlook; You see nothing special.>
    command <ways> msg <Ways out: #quest.doorways#.>
    command <marks> {
        if property <garden; visited> then msg <The garden is visited.> else msg <The garden is not visited.>
        if property <rock; seen> then msg <The rock is seen.> else msg <The rock is not seen.>
        if property <coin; seen> then msg <The coin is seen.> else msg <The coin is not seen.>
    }
end define

define room <hall>
    north <garden>
    east <garden>
    out <garden>
    define object <coin>
        take
    end define
    define object <rock>
    end define
end define

define room <garden>
    south <hall>
    description {
        if property <garden; visited> then msg <The garden again.> else msg <A garden, new to you.>
    }
end define

define text <intro>
end define
