// Reads the text score (format in score.h) into an XM module.
#include "score.h"

#include "instruments.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace velmora::sound {

namespace {

// The note value of a hold token, which writes nothing; being negative, it is apart from every
// note MidiToXm returns (1..96) and from 0, which marks a chord.
constexpr int kHoldToken = -1;
// Each chord is built upwards from the lowest note of its root's pitch class at or above this, so
// chord bases fall in 54..65.
constexpr int kLowestChordMidi = 54; // F#3

// One parsed token; a volume of -1 means none was given, so the voice line's volume (if any)
// applies.
struct Event {
    int note; // XM note, kXmNoteOff, or kHoldToken
    int volume = -1;
    int rows = 1;
};

// Splits on blanks; runs of blanks collapse, and an empty or blank text yields no words.
std::vector<std::string> Split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole word must be a number within low..high; "12a", an empty word or a value std::stoi
// rejects or cannot hold all end in the same ScoreError carrying the line.
int Number(const std::string& word, int line, int low, int high) {
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size() || value < low || value > high) {
        throw ScoreError(line, "expected a number " + std::to_string(low) + ".." + std::to_string(high) + ", got '" +
                                   word + "'");
    }
    return value;
}

// Pitch class of "C", "F#", "Bb"... at the start of `word`; `used` receives its length.
int PitchClass(const std::string& word, std::size_t& used, int line) {
    static const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    const auto letter = word.empty() ? kLetters.end() : kLetters.find(word[0]);
    if (letter == kLetters.end()) throw ScoreError(line, "not a note: '" + word + "'");
    int pitch = letter->second;
    used = 1;
    // Only the second character is read as an accidental, so "Bb" gives 11 - 1 = 10 with `used` =
    // 2.
    if (word.size() > 1 && (word[1] == '#' || word[1] == 'b')) pitch += word[used++] == '#' ? 1 : -1;
    // Wraps the accidentals past the octave: "Cb" gives -1 → 11, "B#" gives 12 → 0.
    return (pitch + 12) % 12;
}

// XM numbers C-0 as 1 while MIDI numbers it 12, hence the 11: MIDI 60 (C4) becomes 49. The range
// 1..96 is XM's eight octaves, MIDI 12..107.
int MidiToXm(int midi, int line) {
    const int note = midi - 11;
    if (note < 1 || note > 96) throw ScoreError(line, "note out of range");
    return note;
}

// Chord symbol → MIDI notes, lowest first, placed from F#3 upwards.
std::vector<int> ChordNotes(const std::string& symbol, int line) {
    // Semitones above the root; the ninth chords leave out the fifth, e.g. "9" is root, third,
    // seventh and ninth.
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},  {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},  {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},  {"9", {0, 4, 10, 14}},
        {"m9", {0, 3, 10, 14}}, {"maj9", {0, 4, 11, 14}}, {"dim", {0, 3, 6, 9}}, {"m7b5", {0, 3, 6, 10}},
        {"sus4", {0, 5, 7}},    {"7sus4", {0, 5, 7, 10}}, {"aug", {0, 4, 8}}};
    std::size_t used = 0;
    const int root = PitchClass(symbol, used, line);
    // Whatever follows the root letter and accidental names the quality, matched exactly; "" is
    // the major triad, so "C" and "F#" are plain triads.
    const auto quality = kQualities.find(symbol.substr(used));
    if (quality == kQualities.end()) throw ScoreError(line, "unknown chord '" + symbol + "'");
    // Moves the root to the lowest MIDI note ≥ 54 of its pitch class: C gives ((0 - 54) % 12 + 12)
    // % 12 = 6, so 60; G gives 55; F gives 65.
    int base = kLowestChordMidi + ((root - kLowestChordMidi) % 12 + 12) % 12;
    std::vector<int> notes;
    for (int interval : quality->second)
        notes.push_back(base + interval);
    return notes;
}

// One token without its group brackets: note/./~/x with optional @volume and :rows.
Event ParseToken(const std::string& token, bool chords, int& rows, int line, std::vector<int>& chord) {
    std::string body = token;
    Event event{kHoldToken};
    if (const auto colon = body.find(':'); colon != std::string::npos) {
        rows = Number(body.substr(colon + 1), line, 1, 256);
        body.erase(colon);
    }
    if (const auto at = body.find('@'); at != std::string::npos) {
        event.volume = Number(body.substr(at + 1), line, 0, 64);
        body.erase(at);
    }
    event.rows = rows;
    chord.clear();
    // A hold returns with its note still kHoldToken, so it only advances the row.
    if (body == "~") return event;
    if (body == ".") {
        event.note = kXmNoteOff;
    } else if (body == "x") {
        event.note = kXmMiddleC;
    } else if (chords) {
        chord = ChordNotes(body, line);
        // A chord event's note is only a marker; VoiceLine takes the real notes from `chord`.
        event.note = 0;
    } else {
        std::size_t used = 0;
        const int pitch = PitchClass(body, used, line);
        // The digits after the pitch are the octave: "C4" gives MIDI 12 × 5 + 0 = 60.
        const int octave = Number(body.substr(used), line, 0, 7);
        event.note = MidiToXm(12 * (octave + 1) + pitch, line);
    }
    return event;
}

// Expands "[ ... ]*n" groups and drops bar lines.
std::vector<std::string> ExpandGroups(const std::vector<std::string>& words, std::size_t& at, int line, bool nested) {
    std::vector<std::string> out;
    while (at < words.size()) {
        const std::string& word = words[at++];
        if (word == "|") continue;
        if (word == "[") {
            const std::vector<std::string> group = ExpandGroups(words, at, line, true);
            int times = 1;
            if (at < words.size() && words[at].rfind("]*", 0) == 0)
                times = Number(words[at].substr(2), line, 1, 256);
            else if (at >= words.size() || words[at] != "]")
                throw ScoreError(line, "unclosed '['");
            ++at;
            for (int i = 0; i < times; ++i)
                out.insert(out.end(), group.begin(), group.end());
            continue;
        }
        if (word == "]" || word.rfind("]*", 0) == 0) {
            if (!nested) throw ScoreError(line, "']' without '['");
            // Steps back so that the caller, which opened the group, reads the closing word and
            // its repeat count.
            --at;
            return out;
        }
        out.push_back(word);
    }
    if (nested) throw ScoreError(line, "unclosed '['");
    return out;
}

struct Instrument {
    int number; // 1-based
    int volume;
};

// Reads the score in one pass over its lines, gathering header fields into module_, instruments
// and patterns by name, and order entries with their lines. After the last line, BuildOrders turns
// the named order list into pattern copies and indices. The state accumulates in the members, so
// each reader serves one Read.
class ScoreReader {
public:
    explicit ScoreReader(bool make_instruments) : make_instruments_(make_instruments) {}

    XmModule Read(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        std::vector<std::string> message;
        int line = 0;
        std::string open_pattern;
        while (std::getline(in, raw)) {
            ++line;
            raw = StripComment(raw);
            std::vector<std::string> words = Split(raw);
            if (words.empty()) continue;
            const std::string& key = words[0];
            const std::string rest = Rest(raw, key);
            // While a pattern is open, every line but "end" is a voice line, so header keywords
            // are not recognised there.
            if (!open_pattern.empty()) {
                if (key == "end")
                    open_pattern.clear();
                else
                    VoiceLine(open_pattern, raw, line);
            } else if (key == "title") {
                // XM keeps only 20 characters of the module name; the full title still goes into
                // the message.
                module_.name = rest.substr(0, 20);
                message.push_back("title: " + rest);
            } else if (key == "author") {
                message.push_back("author: " + rest);
            } else if (key == "message") {
                message.push_back(rest);
            } else if (key == "speed" && words.size() == 2) {
                module_.speed = Number(words[1], line, 1, 31);
            } else if (key == "bpm" && words.size() == 2) {
                module_.bpm = Number(words[1], line, 32, 255);
            } else if (key == "channels" && words.size() == 2) {
                // A pattern's cells are sized with the channel count at its creation, so a later
                // change would break the row × channels + channel − 1 indexing.
                if (!patterns_.empty()) throw ScoreError(line, "channels must come before the patterns");
                module_.channels = Number(words[1], line, 1, 32);
            } else if (key == "instrument" && words.size() >= 3) {
                InstrumentLine(words, line);
            } else if (key == "pattern" && words.size() == 3) {
                if (patterns_.count(words[1])) throw ScoreError(line, "pattern '" + words[1] + "' twice");
                XmPattern pattern;
                pattern.rows = Number(words[2], line, 1, 256);
                pattern.cells.resize(std::size_t(pattern.rows) * module_.channels);
                patterns_[words[1]] = pattern;
                open_pattern = words[1];
            } else if (key == "order" && words.size() >= 2) {
                for (std::size_t i = 1; i < words.size(); ++i)
                    orders_.push_back({words[i], line});
            } else if (key == "restart" && words.size() == 2) {
                module_.restart = Number(words[1], line, 0, 255);
            } else {
                throw ScoreError(line, "cannot read '" + key + "'");
            }
        }
        if (!open_pattern.empty()) throw ScoreError(line, "pattern '" + open_pattern + "' has no 'end'");
        BuildOrders();
        for (std::size_t i = 0; i < message.size(); ++i)
            module_.message += (i ? "\r" : "") + message[i];
        return module_;
    }

private:
    // "#" opens a comment at the start of a line or after a blank (inside a word it is a sharp).
    static std::string StripComment(const std::string& raw) {
        // "F#3" keeps its '#' because a letter precedes it; "C4 # tune" is cut before the '#'.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) return raw.substr(0, i);
        }
        return raw;
    }

    static std::string Rest(const std::string& raw, const std::string& key) {
        // The key is the line's first word, so its first occurrence is the keyword itself; a
        // trailing '\r' from a CRLF score is trimmed too.
        std::string rest = raw.substr(raw.find(key) + key.size());
        rest.erase(0, rest.find_first_not_of(" \t"));
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
        return rest;
    }

    // Settings come in name/value pairs from the fourth word on. With make_instruments_ false the
    // preset name is never checked.
    void InstrumentLine(const std::vector<std::string>& words, int line) {
        if (instruments_.count(words[1])) throw ScoreError(line, "instrument '" + words[1] + "' twice");
        XmInstrument instrument;
        if (make_instruments_) {
            try {
                instrument = MakeInstrument(words[2]);
            } catch (const std::invalid_argument& error) {
                throw ScoreError(line, error.what());
            }
        }
        instrument.name = words[1];
        int volume = 64;
        for (std::size_t i = 3; i + 1 < words.size(); i += 2) {
            if (words[i] == "volume")
                volume = Number(words[i + 1], line, 0, 64);
            else if (words[i] == "pan")
                instrument.sample.panning = Number(words[i + 1], line, 0, 255);
            else
                throw ScoreError(line, "unknown instrument setting '" + words[i] + "'");
        }
        // An even word count leaves a setting without its value, e.g. "instrument bass saw volume"
        // (4 words).
        if (words.size() % 2 == 0) throw ScoreError(line, "instrument setting without a value");
        instrument.sample.volume = volume;
        module_.instruments.push_back(instrument);
        // The size after push_back is the instrument's 1-based number, as XM cells expect.
        instruments_[words[1]] = {static_cast<int>(module_.instruments.size()), volume};
    }

    void VoiceLine(const std::string& pattern_name, const std::string& raw, int line) {
        // Everything before the first ':' is the head; the ":rows" suffixes of the tokens all come
        // after it.
        const auto colon = raw.find(':');
        if (colon == std::string::npos) throw ScoreError(line, "voice line without ':'");
        const std::vector<std::string> head = Split(raw.substr(0, colon));
        if (head.size() < 2) throw ScoreError(line, "voice line needs a channel and an instrument");
        int first = 0, last = 0;
        if (const auto dash = head[0].find('-'); dash != std::string::npos) {
            first = Number(head[0].substr(0, dash), line, 1, module_.channels);
            // The lower bound `first` rejects a range running backwards such as "3-1".
            last = Number(head[0].substr(dash + 1), line, first, module_.channels);
        } else {
            first = last = Number(head[0], line, 1, module_.channels);
        }
        const auto instrument = instruments_.find(head[1]);
        if (instrument == instruments_.end()) throw ScoreError(line, "unknown instrument '" + head[1] + "'");
        bool chords = false;
        int line_volume = -1;
        for (std::size_t i = 2; i < head.size(); ++i) {
            if (head[i] == "chords")
                chords = true;
            else if (head[i][0] == 'v')
                line_volume = Number(head[i].substr(1), line, 0, 64);
            else
                throw ScoreError(line, "unknown voice setting '" + head[i] + "'");
        }
        std::size_t at = 0;
        const std::vector<std::string> tokens = ExpandGroups(Split(raw.substr(colon + 1)), at, line, false);
        // The pattern exists, since open_pattern is only set after it was inserted.
        XmPattern& pattern = patterns_[pattern_name];
        int row = 0, rows = 1;
        std::vector<int> chord;
        for (const std::string& token : tokens) {
            const Event event = ParseToken(token, chords, rows, line, chord);
            if (row + event.rows > pattern.rows)
                throw ScoreError(line, "voice runs past the pattern's " + std::to_string(pattern.rows) + " rows");
            const int volume = event.volume >= 0 ? event.volume : line_volume;
            // Holds skip the channels; cells that no token reaches keep what earlier voice lines
            // wrote there.
            for (int channel = first; channel <= last && event.note != kHoldToken; ++channel) {
                XmCell& cell = pattern.cells[std::size_t(row) * module_.channels + channel - 1];
                const int index = channel - first;
                // Skipping the lowest notes that do not fit drops the root first: C7 (60 64 67 70)
                // on three channels gives 64 67 70. With more channels than notes, spare is
                // negative and counts as 0: the spare channels skip the note (`continue`) but
                // still advance.
                const int spare = static_cast<int>(chord.size()) - (last - first + 1); // leave out the root first
                int note = event.note;
                if (!chord.empty()) {
                    if (index + std::max(0, spare) >= static_cast<int>(chord.size())) continue;
                    note = MidiToXm(chord[index + std::max(0, spare)], line);
                }
                cell.note = static_cast<std::uint8_t>(note);
                // A release carries no instrument and no volume; a volume is written as XM's
                // set-volume column 0x10 + v, and 0 leaves the column empty.
                cell.instrument = note == kXmNoteOff ? 0 : static_cast<std::uint8_t>(instrument->second.number);
                cell.volume = note != kXmNoteOff && volume >= 0 ? static_cast<std::uint8_t>(0x10 + volume) : 0;
            }
            row += event.rows;
        }
    }

    // One XM pattern per distinct (pattern, jump) pair of the order list.
    void BuildOrders() {
        if (orders_.empty()) throw ScoreError(0, "no order list");
        std::map<std::string, int> numbers;
        for (const auto& [entry, line] : orders_) {
            const auto arrow = entry.find('>');
            const std::string name = entry.substr(0, arrow);
            const auto pattern = patterns_.find(name);
            if (pattern == patterns_.end()) throw ScoreError(line, "order names unknown pattern '" + name + "'");
            if (!numbers.count(entry)) {
                XmPattern copy = pattern->second;
                if (arrow != std::string::npos) {
                    const int target = Number(entry.substr(arrow + 1), line, 0, static_cast<int>(orders_.size()) - 1);
                    XmCell& cell = copy.cells[std::size_t(copy.rows - 1) * module_.channels];
                    cell.effect = kXmJump;
                    cell.parameter = static_cast<std::uint8_t>(target);
                }
                numbers[entry] = static_cast<int>(module_.patterns.size());
                module_.patterns.push_back(copy);
            }
            module_.orders.push_back(numbers[entry]);
        }
        // The restart index must name an existing order.
        if (module_.restart >= static_cast<int>(module_.orders.size()))
            throw ScoreError(0, "restart beyond the order list");
    }

    bool make_instruments_;
    XmModule module_;
    std::map<std::string, Instrument> instruments_;
    std::map<std::string, XmPattern> patterns_;
    // Order entries with their score lines, kept for error messages in BuildOrders.
    std::vector<std::pair<std::string, int>> orders_;
};

} // namespace

// Each call reads with a fresh reader, so no names carry over between scores.
XmModule ParseScore(const std::string& text, bool make_instruments) {
    return ScoreReader(make_instruments).Read(text);
}

} // namespace velmora::sound
