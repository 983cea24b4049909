' runner-start.asl: the introduction, the first start script and the later start room.
define game <Start>
asl-version <352>
start <cellar>
background <black>
foreground <white>
startscript msg <The start script runs once, after the introduction.>
start <kitchen>
startscript msg <A second start script never runs.>
end define

define text <intro>
Welcome to the start test.
  This line keeps its |bmarkup|xb and its blanks.
end define

define room <kitchen>
script msg <The kitchen script runs on a later visit only.>
north <cellar>
end define

define room <cellar>
south <kitchen>
end define
