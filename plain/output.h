// output.h: standard output that fails is reported, and ends keth-plain with status 1.
#pragma once

// Makes the end of the program report a failed standard output: "keth-plain: write error:
// <reason>" on standard error and status 1, whatever status it ended with.
void guard_output_at_exit();
// Flushes standard output; when it has failed, ends the program as above, since a player
// whose story is lost gains nothing from playing on.
void flush_output();
