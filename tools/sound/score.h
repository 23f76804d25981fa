// The text score format of the game's music, read into an XM module.
//
// A score is a list of lines; "#" at a line's start or after a blank starts a comment. Header lines:
//   title <text>      module name and the message line "title: <text>"
//   author <text>     message line "author: <text>"
//   message <text>    one more message line (for example hmcompressed:true)
//   speed <n>         ticks per row (default 6)      bpm <n>   tempo (default 125)
//   channels <n>      number of channels (default 8)
//   instrument <name> <preset> [volume <0..64>] [pan <0..255>]
// Patterns:
//   pattern <name> <rows>
//     <ch>[-<last ch>] <instrument> [chords] [v<volume>] : <tokens>
//   end
// The voice line writes its tokens into channel <ch> (1-based) from row 0 on; each token lasts
// one row or its ":<rows>" suffix, and later tokens keep the last duration given. Tokens:
//   C4 F#3 Bb2    a note (octave 4 holds middle C)      x    the instrument's own pitch (drums)
//   .             release the sounding note             ~    hold (nothing happens)
//   @<0..64>      suffix: this note's volume, e.g. E4@40:2
//   [ ... ]*<n>   the group n times                     |    bar line, for reading only
// A "chords" line spreads chord symbols (C, Cm, C7, Cmaj7, Cm7, C6, Cm6, C9, Cm9, Cmaj9, Cdim,
// Cm7b5, Csus4, C7sus4, Caug, with # or b after the letter) over channels ch..last, lowest note
// first, between F#3 and F5; with fewer channels than chord notes the root is left to the bass.
// The song:
//   order <pattern>[><k>] ...   the order list; ">k" ends that pattern with a jump to order k
//   restart <k>                  where the song continues after its last order (default 0)
#pragma once

#include "xm_writer.h"

#include <stdexcept>
#include <string>

namespace velmora::sound {

class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& what) : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

// `make_instruments` false leaves the instruments' samples empty (for fast checks of the notes).
XmModule ParseScore(const std::string& text, bool make_instruments = true);

} // namespace velmora::sound
